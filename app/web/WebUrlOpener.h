#pragma once
// Links in the page open in a new browser tab, without access back to the game's page.
// Application::openUrl has already checked the address against the link table (https only).
#include "engine/platform/Application.h"

namespace sky {

class WebUrlOpener final : public UrlOpener {
  public:
    bool open(const std::string& url) override;
};

}  // namespace sky
