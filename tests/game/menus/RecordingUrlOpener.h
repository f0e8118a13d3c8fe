#pragma once
// Keeps the addresses handed to the system instead of opening them.
#include <string>
#include <vector>

#include "engine/platform/Application.h"

namespace sky::test {

class RecordingUrlOpener : public UrlOpener {
  public:
    std::vector<std::string> opened;
    bool open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

}  // namespace sky::test
