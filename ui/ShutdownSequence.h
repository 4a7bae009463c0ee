// The forced shutdown of the system: the shutdown privilege enabled for this process, then the
// system asked to shut down, closing every program unasked; each failed step reported on a line.
#pragma once

namespace Unit1 {

// Enables the shutdown privilege for this process and asks the system for a planned, forced
// shutdown (of the machine itself when this process's session is not the console's), through the
// module's TokenHandle, TokenPrivileges, ReturnLength and ShutdownAccepted. A step that fails is
// reported as its name on a line of the standard output, but for a request refused as a shutdown
// already under way once the system has accepted one since the time was armed (a request that
// succeeds sets ShutdownAccepted); a line that cannot be written raises rtl::EInOutError and ends
// the sequence there. What the stream holds is handed to its file or pipe before the shutdown
// request, which ends the process without its normal end. The token is closed on every way out.
void RunShutdownSequence();

} // namespace Unit1
