/*
 * Checks that an image's fill amount is held between 0 and 1, whether it comes from a scene or
 * from code, and that an unknown fill method is refused at load with a message naming the field.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/ui/Image.h"

using namespace eng;

namespace {

struct ImageTest : uitest::UiFixture {};

TEST_F(ImageTest, FillAmountStaysInZeroToOne) {
  mount(R"({"objects": [{"name": "Canvas", "children": [
    {"name": "Bar", "components": [{"type": "Image", "fields": {"imageType": "filled", "fillMethod": "horizontal", "fillAmount": 3}}]}]}]})");
  Image& bar = get<Image>("/Canvas/Bar");
  EXPECT_FLOAT_EQ(bar.fillAmount(), 1);  // the scene's 3, clamped
  const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {-0.5f, 0}, {1.5f, 1}, {NAN, 1}, {0, 0}};
  // The cases run in order on one image. NAN follows 1.5 and has to read back as 1.
  for (auto [set, expected] : cases) {
    bar.setFillAmount(set);
    EXPECT_FLOAT_EQ(bar.fillAmount(), expected) << "set " << set;
  }
  bar.setFillAmount(0.4f);
  EXPECT_FLOAT_EQ(bar.shownFraction(), 0.4f);
  bar.setImageType(ImageType::Simple);
  EXPECT_FLOAT_EQ(bar.shownFraction(), 1);  // the fill only shows on filled images
}

TEST_F(ImageTest, FillMethodIsWrittenByName) {
  std::string error = scenes.error(engine, R"({"objects": [{"name": "A", "components": [
    {"type": "Image", "fields": {"fillMethod": "diagonal"}}]}]})");
  EXPECT_NE(error.find("/objects/0/components/0/fields/fillMethod"), std::string::npos) << error;
  // The message lists accepted names, so one of them must appear in quotes.
  EXPECT_NE(error.find("\"radial360\""), std::string::npos) << error;
}

}  // namespace
