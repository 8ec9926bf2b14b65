#pragma once
// Small builders for the scene JSON the menus share: UI rects, labels, buttons, panels.
#include <nlohmann/json.hpp>
#include <string>

namespace menugen {

using nlohmann::json;

struct Box {
  float x = 0, y = 0, w = 100, h = 100;
  const char* anchor = "center";
};

json rect(const Box& b);
json object(const std::string& name, json components = json::array(), json children = json::array());
json image(const std::string& name, const Box& b, const std::string& color);
// One of the drawn icons ("coin", "star", ...); clicks go through it.
json icon(const std::string& name, const Box& b, const std::string& kind);
json label(const std::string& name, const Box& b, const std::string& text, int size = 36,
           const std::string& color = "#ffffff");
// One onClick call; `arg` null leaves it out.
json call(const std::string& target, const std::string& type, const std::string& op, json arg = nullptr);
// A button with a coloured face and a caption; `calls` is the onClick list.
json button(const std::string& name, const Box& b, const std::string& caption, json calls,
            const std::string& color = "#1f7fd0");
// A full-screen panel with a darkened backing.
json panel(const std::string& name, bool active, json children, json components = json::array(),
           const std::string& color = "#04213acc");
// A world object drawn as mesh `name` of a model file, tinted by `color`.
json modelMesh(const std::string& name, const std::string& file, const std::string& color);
// A world object drawn as one coloured primitive.
json mesh(const std::string& name, const char* primitive, const std::string& color, json position, json scale,
          json rotation = {0, 0, 0});
// A hidden loading screen (title, bar "Fill", percentage "Counter") with the given loader components.
json progressPanel(const std::string& name, json components);
// A LoadingScreen1 panel under /Canvas filling over `seconds` and then loading `target`.
json loadingPanel(const std::string& name, const std::string& target, float seconds);
// The wallet label at the top right: the balance and a drawn coin beside it.
json wallet();
// Keyboard and pad focus over the buttons of the object it goes on (a screen or a panel), starting on
// the button named `startOn` when there is one.
json menuFocus(const std::string& startOn = "");
// The screen's notice line at /Canvas/Notice: goes last under the canvas, over every panel.
json screenNotice();
// The button, also pressed by a bound action ("Cancel" for Esc / Backspace / the pad's B).
json withShortcut(json button, const std::string& action);

}  // namespace menugen
