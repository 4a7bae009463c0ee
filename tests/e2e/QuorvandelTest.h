#pragma once

#include "Driver.h"

#include "support/win32/ExeUnderTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// Each test starts the real program and begins once its main form is on screen.
class QuorvandelTest : public testing::Test {
protected:
    void SetUp() override;

    std::optional<win32test::TProcess> process_;
    HWND form_ = nullptr;
    // The application's own hidden window, which carries the taskbar button.
    HWND application_ = nullptr;
};
