#pragma once
// Names the cases of a parameterised test after their `name` field ("plain ring, 60 fps" reads as
// plain_ring_60_fps), so a failure says which case it was.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace sky::test {

struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        std::string out;
        for (const char* p = info.param.name; *p; ++p) {
            const bool word = std::isalnum(static_cast<unsigned char>(*p));
            if (word)
                out += *p;
            else if (!out.empty() && out.back() != '_')
                out += '_';
        }
        while (!out.empty() && out.back() == '_') out.pop_back();
        return out.empty() ? std::to_string(info.index) : out;
    }
};

}  // namespace sky::test
