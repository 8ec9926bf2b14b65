#pragma once
#include <string>

namespace eng {
class Engine;
}

// Opens a web or store page through the device services, which check the link first and log one that
// they refuse. A link that does not open is said on screen (ScreenNotice); without device services
// nothing happens. True when the page opened.
bool openOutboundLink(eng::Engine& engine, const std::string& url);
