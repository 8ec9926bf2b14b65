/*
 * Turns short calls into the nested JSON of scene objects. rect gives a component, object joins
 * components and children under a name, and the widgets and panels are put together from these
 * two. Nothing is shared between calls: each returns a fresh value, which the caller may extend
 * before placing it in a scene.
 */
#include "Ui.h"

#include "levelgen/ScreenNoticeJson.h"

namespace menugen {

json rect(const Box& b) {
  return {{"type", "UiRect"}, {"fields", {{"anchor", b.anchor}, {"position", {b.x, b.y}}, {"size", {b.w, b.h}}}}};
}

json object(const std::string& name, json components, json children) {
  json o = {{"name", name}};
  // Empty lists are left out altogether. Appending later still works, because operator[] on a
  // nlohmann::json object adds a missing key as null and push_back turns null into an array.
  if (!components.empty()) o["components"] = std::move(components);
  if (!children.empty()) o["children"] = std::move(children);
  return o;
}

json image(const std::string& name, const Box& b, const std::string& color) {
  return object(name, {rect(b), {{"type", "Image"}, {"fields", {{"color", color}}}}});
}

json icon(const std::string& name, const Box& b, const std::string& kind) {
  return object(
      name,
      {rect(b), {{"type", "Image"}, {"fields", {{"color", "#ffffff"}, {"icon", kind}, {"raycastTarget", false}}}}});
}

json label(const std::string& name, const Box& b, const std::string& text, int size, const std::string& color) {
  // Not a click target, because a button's caption covers the whole button and would otherwise be
  // hit in its place.
  return object(
      name,
      {rect(b),
       {{"type", "Text"},
        {"fields",
         {{"text", text}, {"fontSize", size}, {"color", color}, {"alignment", "center"}, {"raycastTarget", false}}}}});
}

json call(const std::string& target, const std::string& type, const std::string& op, json arg) {
  json c = {{"target", target}, {"component", type}, {"op", op}};
  // Only null counts as no argument; false, 0 and an empty string are still written.
  if (!arg.is_null()) c["arg"] = std::move(arg);
  return c;
}

// calls has to be a list even for a single call, because it is stored as onClick unchanged.
json button(const std::string& name, const Box& b, const std::string& caption, json calls, const std::string& color) {
  json children = json::array();
  if (!caption.empty()) children.push_back(label("Caption", {0, 0, b.w, b.h}, caption, 32));
  return object(name,
                {rect(b),
                 {{"type", "Image"}, {"fields", {{"color", color}}}},
                 {{"type", "Button"}, {"fields", {{"onClick", std::move(calls)}}}}},
                std::move(children));
}

json panel(const std::string& name, bool active, json children, json components, const std::string& color) {
  // The stretch anchor with size 0 fills the parent without a margin. The caller's components
  // follow the rect and the image in the order given.
  json list = {{{"type", "UiRect"}, {"fields", {{"anchor", "stretch"}, {"size", {0, 0}}}}},
               {{"type", "Image"}, {"fields", {{"color", color}}}}};
  for (auto& c : components) list.push_back(std::move(c));
  json p = object(name, std::move(list), std::move(children));
  p["active"] = active;
  return p;
}

json mesh(const std::string& name, const char* primitive, const std::string& color, json position, json scale,
          json rotation) {
  json o = object(name, {{{"type", "MeshRenderer"}, {"fields", {{"primitive", primitive}, {"color", color}}}}});
  o["position"] = std::move(position);
  o["scale"] = std::move(scale);
  o["rotation"] = std::move(rotation);
  return o;
}

json modelMesh(const std::string& name, const std::string& file, const std::string& color) {
  // The name also picks the mesh in the file. No position is set, so a caller that needs an offset
  // adds it, as displayShark does for the jaw.
  return object(name, {{{"type", "MeshRenderer"},
                        {"fields", {{"primitive", "sphere"}, {"color", color}, {"model", file}, {"mesh", name}}}}});
}

json progressPanel(const std::string& name, json components) {
  json bar = object(
      "Fill",
      {rect({0, -120, 800, 40}),
       {{"type", "Image"},
        {"fields", {{"color", "#ffcc33"}, {"imageType", "filled"}, {"fillMethod", "horizontal"}, {"fillAmount", 0}}}}});
  // Track is 810 by 50 behind a bar of 800 by 40, which leaves a rim of 5 units on each side; it
  // has to come before the bar to lie under it.
  return panel(name, false,
               {label("Title", {0, 120, 900, 120}, "LOADING", 72, "#ffcc33"),
                image("Track", {0, -120, 810, 50}, "#00000099"), bar, label("Counter", {0, -200, 300, 60}, "0%", 40)},
               std::move(components), "#021526f0");
}

json loadingPanel(const std::string& name, const std::string& target, float seconds) {
  const std::string self = "/Canvas/" + name;
  // Fill and Counter are the names progressPanel gives its children, so a rename has to be made in
  // both places.
  json screen = {
      {"type", "LoadingScreen1"},
      {"fields",
       {{"fillImage", self + "/Fill"}, {"counter", self + "/Counter"}, {"levelName", target}, {"dNumber", seconds}}}};
  return progressPanel(name, {screen});
}

json wallet() {
  return object("Wallet",
                {rect({-230, -50, 320, 70, "topRight"}),
                 {{"type", "Text"}, {"fields", {{"fontSize", 40}, {"color", "#ffd84a"}, {"alignment", "right"}}}},
                 {{"type", "CashCalculate"}}},
                {icon("Coin", {34, 0, 54, 54, "right"}, "coin")});
}

json menuFocus(const std::string& startOn) {
  json focus = {{"type", "MenuFocus"}};
  if (!startOn.empty()) focus["fields"] = {{"startOn", startOn}};
  return focus;
}

json withShortcut(json button, const std::string& action) {
  // Changes the function's own copy, so the shortcut exists only in the returned button.
  button["components"].push_back({{"type", "KeyShortcut"}, {"fields", {{"action", action}}}});
  return button;
}

json screenNotice() { return json::parse(levelgen::screenNotice("/Canvas/Notice", 1, 110).dump()); }

}  // namespace menugen
