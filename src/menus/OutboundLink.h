#pragma once
#include <string>

namespace eng {
class Engine;
}

// Opens a web or store page through the device services, which check the link first and log one that
// they refuse. Fire-and-forget: without device services nothing happens.
void openOutboundLink(eng::Engine& engine, const std::string& url);
