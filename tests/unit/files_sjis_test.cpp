// Code page 932 at the file boundary.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "files/sjis.h"

namespace np {
namespace {

struct CodeCase {
  std::string text;   // UTF-8
  std::string bytes;  // code page 932
};

// Runs once per case of the Characters suite below. In the long case the literal is split after
// \x83 because a hex escape would otherwise take the following b as another hex digit.
class CodePageTest : public testing::TestWithParam<CodeCase> {};

// Each pair must map exactly both ways. For text where every character has a code, the lossy
// encoder must give the same bytes as the strict one.
TEST_P(CodePageTest, EncodesAndDecodesBothWays) {
  const CodeCase& c = GetParam();
  EXPECT_EQ(EncodeSjis(c.text), c.bytes);
  EXPECT_EQ(DecodeSjis(c.bytes), c.text);
  EXPECT_EQ(EncodeSjisLossy(c.text), c.bytes);
}

// The characters the game's texts use, where Shift_JIS variants disagree among them.
INSTANTIATE_TEST_SUITE_P(
    Characters, CodePageTest,
    testing::Values(CodeCase{"★", "\x81\x9a"}, CodeCase{"♪", "\x81\xf4"},
                    CodeCase{"゛", "\x81\x4a"}, CodeCase{"―", "\x81\x5c"},
                    CodeCase{"・", "\x81\x45"}, CodeCase{"～", "\x81\x60"},
                    CodeCase{"ＡＺａｚ０", "\x82\x60\x82\x79\x82\x81\x82\x9a\x82\x4f"},
                    CodeCase{"\\~", "\\~"}, CodeCase{"ｱ", "\xb1"},
                    CodeCase{"ノックターン★ペタル\r\n",
                             "\x83m\x83""b\x83N\x83^\x81[\x83\x93\x81\x9a\x83y\x83^\x83\x8b\r\n"},
                    CodeCase{"", ""}));

TEST(CodePage, InvalidBytesAreReportedNotGuessed) {
  // Truncated pairs, bad second bytes and bytes that begin no character, alone or after valid
  // text, must make the whole decode fail rather than give partial text.
  for (const std::string bytes : {"\x82", "a\x82", "\x80", "\xa0", "\xfd", "\xff", "\x82\x20",
                                  "ok\x81\x7f"}) {
    EXPECT_EQ(DecodeSjis(bytes), std::nullopt) << testing::PrintToString(bytes);
  }
}

TEST(CodePage, CharactersWithoutACodeFailOrBecomeQuestionMarks) {
  // Strict encoding fails outright. Lossy encoding writes one ? for each character with no code,
  // one for a cut-off UTF-8 sequence, and one for each byte that starts no UTF-8 sequence.
  EXPECT_EQ(EncodeSjis("a😀b"), std::nullopt);
  EXPECT_EQ(EncodeSjisLossy("a😀b★"), "a?b\x81\x9a");
  EXPECT_EQ(EncodeSjisLossy("x\xe3\x81"), "x?");
  EXPECT_EQ(EncodeSjisLossy("\xff\xfeZ"), "??Z");
}

TEST(Utf8, CountsAndCutsByCharacters) {
  // Counting and cutting go by characters, not bytes: four here though the string is longer. A cut
  // past the end returns the whole string, and a cut of zero returns nothing.
  EXPECT_EQ(CharacterCount("a★～b"), 4u);
  EXPECT_EQ(LeftCharacters("a★～b", 2), "a★");
  EXPECT_EQ(LeftCharacters("a★", 5), "a★");
  EXPECT_EQ(LeftCharacters("a★", 0), "");
}

}  // namespace
}  // namespace np
