#include "runner/TestList.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace runner {

namespace {

// The next word of `line` from `at` (words are separated by spaces and tabs); `at` moves past it
// and the blanks after it.
std::string NextWord(const std::string& line, std::string::size_type& at) {
    const auto end = std::min(line.find_first_of(" \t", at), line.size());
    std::string word = line.substr(at, end - at);
    at = std::min(line.find_first_not_of(" \t", end), line.size());
    return word;
}

} // namespace

std::vector<TListedTest> ParseTestList(const std::string& text) {
    std::vector<TListedTest> tests;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        auto at = line.find_first_not_of(" \t");
        if (at == std::string::npos)
            continue;
        TListedTest test;
        test.name = NextWord(line, at);
        test.program = NextWord(line, at);
        test.arguments = line.substr(at);
        if (test.program.empty())
            throw std::runtime_error("line " + std::to_string(number) + " names no program");
        tests.push_back(std::move(test));
    }
    return tests;
}

std::vector<TListedTest> ReadTestList(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read the list");
    return ParseTestList(std::string(std::istreambuf_iterator<char>(file), {}));
}

} // namespace runner
