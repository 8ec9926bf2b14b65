/*
 * Builds a notice as an outer element carrying the ScreenNotice component and an inner box that
 * starts inactive. The component finds the box and its message by path, so those names have to
 * match.
 */
#include "ScreenNoticeJson.h"

#include "UiJson.h"

namespace levelgen {

Json screenNotice(const std::string& path, float scale, float bottom) {
  // Takes the text after the last slash; without a slash, npos + 1 wraps to 0 and the whole path
  // is the name.
  const std::string name = path.substr(path.rfind('/') + 1);
  Json notice = uiElement(name, {"bottom", 0, bottom * scale, 700 * scale, 70 * scale});
  addComponent(notice, component("ScreenNotice", {{"box", path + "/Box"}, {"message", path + "/Box/Message"}}));
  Json box = uiElement("Box", {"stretch", 0, 0, 0, 0});
  box["active"] = false;
  addComponent(box, component("Image", {{"color", "#021a30e6"}, {"raycastTarget", false}}));
  Json message = label("Message", {"stretch", 0, 0, -24 * scale, 0}, "", int(26 * scale), "center");
  message["components"][1]["fields"]["raycastTarget"] = false;
  message["components"][1]["fields"]["color"] = "#ffe680";
  addChild(box, std::move(message));
  addChild(notice, std::move(box));
  return notice;
}

}  // namespace levelgen
