/*
 * Feeds byte arrays built in memory to decodeWav and checks both of its outcomes. Good files must
 * give the channel count, the rate and interleaved float samples between -1 and 1; bad ones must
 * give no result and a reason in the second argument. Both tests run a table of cases, and
 * SCOPED_TRACE names the case in any failure.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "WavBytes.h"
#include "engine/audio/WavDecoder.h"

using namespace eng;
using audiotest::WavShape;

namespace {

// Puts another chunk ahead of the format chunk. With a body of odd size, a decoder that forgot the
// padding byte would look for the next tag one byte too early.
std::vector<std::uint8_t> withChunkFirst(const char* tag, std::vector<std::uint8_t> body, const WavShape& s) {
  std::vector<std::uint8_t> chunks;
  audiotest::putChunk(chunks, tag, body);
  audiotest::putChunk(chunks, "fmt ", audiotest::formatChunk(s));
  audiotest::putChunk(chunks, "data", s.data);
  return audiotest::riff(chunks);
}

TEST(WavDecoderTest, DecodesEverySupportedSampleFormatToUnitFloats) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    int channels;
    std::vector<float> expected;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Integer samples are divided by half their range: 16384 / 32768 = 0.5, and the 24-bit bytes 00
  // 00 80 are the lowest value, -1. Unsigned 8-bit samples are centred on 128 first, so 255 gives
  // 127 / 128. Float samples are limited to the range, with NaN turned into 0. In the cut-off
  // case, 00 40 is a whole frame (16384) and the third byte is left over.
  const Case cases[] = {
      {"8-bit unsigned", audiotest::wavBytes({.bits = 8, .data = {0, 128, 255}}), 1, {-1, 0, 127 / 128.0f}},
      {"16-bit stereo",
       audiotest::wavBytes({.channels = 2, .data = audiotest::pcm16({-32768, 16384, 32767, 0})}),
       2,
       {-1, 0.5f, 32767 / 32768.0f, 0}},
      {"24-bit", audiotest::wavBytes({.bits = 24, .data = {0x00, 0x00, 0x80, 0x00, 0x00, 0x40}}), 1, {-1, 0.5f}},
      {"32-bit integer", audiotest::wavBytes({.bits = 32, .data = {0, 0, 0, 0x80, 0, 0, 0, 0x40}}), 1, {-1, 0.5f}},
      {"32-bit float, out-of-range and NaN samples tamed",
       audiotest::wavBytes({.format = 3, .bits = 32, .data = audiotest::float32({0.25f, -2.0f, nan})}),
       1,
       {0.25f, -1, 0}},
      {"extensible header", audiotest::wavBytes({.extensible = true, .data = audiotest::pcm16({16384})}), 1, {0.5f}},
      {"an odd-sized chunk before the format is skipped with its padding",
       withChunkFirst("LIST", {1, 2, 3}, {.data = audiotest::pcm16({16384})}),
       1,
       {0.5f}},
      {"a cut-off last frame is dropped", audiotest::wavBytes({.data = {0x00, 0x40, 0x00}}), 1, {0.5f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string why;
    auto wav = decodeWav(c.bytes, why);
    ASSERT_TRUE(wav) << why;
    EXPECT_EQ(wav->channels, c.channels);
    EXPECT_EQ(wav->sampleRate, 8000);
    // Must be an ASSERT, since the loop below indexes the decoded samples by the expected count.
    ASSERT_EQ(wav->samples.size(), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_FLOAT_EQ(wav->samples[i], c.expected[i]) << "sample " << i;
  }
}

TEST(WavDecoderTest, RefusesDamagedOrUnsupportedFiles) {
  auto good = audiotest::wavBytes({.data = audiotest::pcm16({1, 2})});
  auto longChunk = good;
  // good is 44 header bytes plus 4 of samples, so offset 40 is the low byte of the data chunk's
  // size: 4 becomes 255.
  longChunk[good.size() - 8] = 0xFF;  // the data chunk claims more bytes than the file has
  std::vector<std::uint8_t> noFormat, noData;
  audiotest::putChunk(noFormat, "data", {0, 0});
  audiotest::putChunk(noData, "fmt ", audiotest::formatChunk({}));
  auto badBlock = good;
  // Offset 32 is 12 bytes of RIFF header, 8 of chunk header and 12 into the format body.
  badBlock[32] = 3;  // block size of a 16-bit mono frame is 2
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  };
  // Each reason is a fragment that the decoder's message must contain, so rewording a message in
  // the decoder can break this table.
  const Case cases[] = {
      {"not a wave file", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "not a RIFF/WAVE file"},
      {"too short", {'R', 'I', 'F', 'F'}, "not a RIFF/WAVE file"},
      {"chunk past the end", longChunk, "runs past the end"},
      {"no format", audiotest::riff(noFormat), "no format chunk"},
      {"no data", audiotest::riff(noData), "no data chunk"},
      {"12-bit samples", audiotest::wavBytes({.bits = 12, .data = {0, 0}}), "unsupported sample format"},
      {"16-bit float", audiotest::wavBytes({.format = 3, .bits = 16, .data = {0, 0}}), "unsupported sample format"},
      {"no channels", audiotest::wavBytes({.channels = 0, .data = {}}), "unsupported channel count"},
      {"sample rate 0", audiotest::wavBytes({.sampleRate = 0, .data = {0, 0}}), "unsupported sample rate"},
      {"block size", badBlock, "block size"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string why;
    EXPECT_FALSE(decodeWav(c.bytes, why));
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
  }
}

}  // namespace
