#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct TCase {
    const char* what;
    std::function<void()> fail;
    const char* named; // the operation the message names
};

// volatile: the compiler must not see the fault coming and reject or fold the call.
volatile std::size_t past = 3;

const TCase cases[] = {
    {"string index", [] { (void)std::string("abc").at(past); }, "basic_string::at"},
    {"string substring", [] { (void)std::string("abc").substr(past + 1); }, "basic_string::substr"},
    {"string growth past its limit",
     [] {
         std::string text;
         text.reserve(text.max_size() + past);
     },
     "basic_string::_M_create"},
    {"vector index", [] { (void)std::vector<int>(past).at(past); }, "vector::_M_range_check"},
};

TEST(LibraryFailures, RaiseTheProgramsOwnExceptionNamingTheOperation) {
    for (const auto& c : cases) {
        try {
            c.fail();
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const rtl::Exception& e) {
            EXPECT_NE(e.Message().find(c.named), std::string::npos) << c.what << ": " << e.what();
            // The formatted kinds carry their numbers, not the format.
            EXPECT_EQ(e.Message().find('%'), std::string::npos) << c.what << ": " << e.what();
        } catch (...) {
            ADD_FAILURE() << c.what << ": another kind of exception";
        }
    }
}

TEST(LibraryFailures, TheFormattedKindsShowTheirNumbersInTheLibrarysText) {
    const struct {
        std::function<void()> fail;
        const char* message;
    } formatted[] = {
        {[] { (void)std::string("abc").at(past + 1); },
         "basic_string::at: __n (which is 4) >= this->size() (which is 3)"},
        {[] { (void)std::string("abc").substr(past + 1); },
         "basic_string::substr: __pos (which is 4) > this->size() (which is 3)"},
    };
    for (const auto& c : formatted) {
        try {
            c.fail();
            ADD_FAILURE() << c.message << ": no exception";
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

} // namespace
