#include "QuorvandelTest.h"

void QuorvandelTest::SetUp() {
    process_.emplace(win32test::TProcess::Start(win32test::ExeUnderTest()));
    const DWORD id = process_->Id();
    ASSERT_TRUE(win32test::WaitUntil([&] {
        form_ = win32test::FindTopLevel(id, L"TForm1");
        return form_ != nullptr && IsWindowVisible(form_);
    })) << "the main form did not appear";
    application_ = win32test::FindTopLevel(id, L"TApplication");
    ASSERT_NE(application_, nullptr) << "the program has no application window";
}
