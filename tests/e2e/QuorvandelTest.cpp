#include "QuorvandelTest.h"

#include "MainWindow.h"

void QuorvandelTest::SetUp() {
    process_.emplace(win32test::TProcess::Start(win32test::ExeUnderTest()));
    const DWORD id = process_->Id();
    form_ = e2e::WaitForMainForm(id);
    ASSERT_NE(form_, nullptr) << "the main form did not appear with its controls";
    application_ = win32test::FindTopLevel(id, L"TApplication");
    ASSERT_NE(application_, nullptr) << "the program has no application window";
}
