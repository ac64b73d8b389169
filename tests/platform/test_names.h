// Readable names for the cases of parameterised tests. A test name holds
// only letters, digits and '_': a blank becomes '_', any other character
// its code ("x3B" for ';'), so that different cases keep different names.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>

inline std::string test_name(const std::string& words) {
    std::string name;
    for (const char c : words) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        } else if (c == ' ') {
            name += '_';
        } else {
            char code[4];
            std::snprintf(code, sizeof code, "x%02X", static_cast<unsigned char>(c));
            name += code;
        }
    }
    return name.empty() ? "empty" : name;
}

// A name generator for INSTANTIATE_TEST_SUITE_P from a function that
// describes a case in words.
template <class Describe>
auto named_by(Describe describe) {
    return [describe](const auto& info) { return test_name(describe(info.param)); };
}
