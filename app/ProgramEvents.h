// What the program does when the system's settings change and when the session ends: the
// handlers of the application's events.
#pragma once

#include "forms/Application.h"
#include "rtl/FormatSettings.h"
#include "rtl/StdOutput.h"

namespace app {

class TProgramEvents : public forms::TObject {
public:
    explicit TProgramEvents(forms::TApplication& application) {
        application.OnSettingsChange = {this, &TProgramEvents::SettingsChange};
        application.OnEndSession = {this, &TProgramEvents::EndSession};
    }

private:
    // The regional settings are read again; the next tick shows them.
    void SettingsChange(forms::TObject*) { rtl::RefreshFormatSettings(); }
    // What standard output holds reaches its file while the system still waits for the program.
    void EndSession(forms::TObject*) { rtl::CloseStandardOutput(); }
};

} // namespace app
