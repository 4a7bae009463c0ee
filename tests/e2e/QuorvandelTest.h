#pragma once

#include "Driver.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// The path of the Quorvandel.exe under test (a Windows path), from the test program's command line.
const std::wstring& quorvandelExe();

// Each test starts the real program and begins once its main form is on screen.
class QuorvandelTest : public testing::Test {
protected:
    void SetUp() override;

    std::optional<e2e::TProcess> process_;
    HWND form_ = nullptr;
    // The application's own hidden window, which carries the taskbar button.
    HWND application_ = nullptr;
};
