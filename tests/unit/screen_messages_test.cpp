// The texts of the message panel.
#include <gtest/gtest.h>

#include "platform/Encoding.h"
#include "screen/Messages.h"

namespace zurvo {
namespace {

struct CatalogueCase {
  const char* name;
  msg::Message message;
  std::size_t length1, length2, length3;
};

class Catalogue : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(Catalogue, LinesCoverThePanelLine) {
  const CatalogueCase& k = GetParam();
  EXPECT_EQ(k.message.line1.size(), k.length1) << cp1251ToUtf8(k.message.line1);
  EXPECT_EQ(k.message.line2.size(), k.length2) << cp1251ToUtf8(k.message.line2);
  EXPECT_EQ(k.message.line3.size(), k.length3) << cp1251ToUtf8(k.message.line3);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, Catalogue,
    ::testing::Values(
        CatalogueCase{"Welcome", msg::welcome(), 26, 26, 26},
        CatalogueCase{"WordListMissing", msg::wordListMissing(), 26, 26, 26},
        CatalogueCase{"PleaseWait", msg::pleaseWait(), 26, 26, 26},
        CatalogueCase{"ArrowsHint", msg::arrowsHint(), 26, 26, 26},
        CatalogueCase{"ConfirmKeysHint", msg::confirmKeysHint(), 26, 26, 26},
        CatalogueCase{"MouseHint", msg::mouseHint(), 26, 26, 26},
        CatalogueCase{"PlaceHint", msg::placeHint(), 26, 26, 26},
        CatalogueCase{"ThinkingHint", msg::thinkingHint(), 26, 26, 26},
        CatalogueCase{"CheckingHint", msg::checkingHint(), 26, 26, 26},
        CatalogueCase{"NoMove", msg::noMove(), 25, 25, 25},
        CatalogueCase{"WordPlayedBefore", msg::wordPlayedBefore(w("СЛОН")), 26, 26, 26},
        CatalogueCase{"WordAccepted", msg::wordAccepted(w("СЛОН")), 26, 26, 26},
        CatalogueCase{"WordNotInList", msg::wordNotInList(w("СЛОН")), 26, 26, 26},
        // Counts of one and two digits: the lines are as long as the digits make them.
        CatalogueCase{"GameOverShortCounts", msg::gameOver(7, 9), 26, 21, 23},
        CatalogueCase{"GameOverLongCounts", msg::gameOver(12, 34), 26, 22, 24}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessageTexts, ExactBytes) {
  EXPECT_EQ(msg::pleaseWait().line1, std::string(26, ' '));
  EXPECT_EQ(msg::pleaseWait().line2, w(" Пожалуйста подождите...  "));
  EXPECT_EQ(msg::arrowsHint().line3, "       \xED\xE0\xE6\xEC\xE8\xF2\xE5 \xE5\xB8.        ");
  EXPECT_EQ(msg::noMove().line3, std::string(25, ' '));
  EXPECT_EQ(msg::wordAccepted(w("СЛОН")).line1, w(" Слово СЛОН") + std::string(15, ' '));
  EXPECT_EQ(msg::wordNotInList(w("СЛОН")).line1, w(" Слова СЛОН") + std::string(15, ' '));
  EXPECT_EQ(msg::gameOver(12, 34).line2, w(" Игрок - букв 12 .    "));
  EXPECT_EQ(msg::gameOver(12, 34).line3, w(" Компьютер - букв 34 .  "));
}

TEST(MessageTexts, WelcomeNamesTheGameAndThePassKey) {
  const auto& m = msg::welcome();
  EXPECT_EQ(m.line1, w(" Игра \"Зурво\". Если у Вас "));
  EXPECT_EQ(m.line2.substr(0, 19), w("нет слова- пробел. "));
}

// The credit mark (the last seven characters of the second line) and the credit line: the year
// and the licence, what the game is and where its manual is. "©" is 0xA9 in Windows-1251.
TEST(MessageTexts, WelcomeCreditsGiveLicenceAndManual) {
  const auto& m = msg::welcome();
  EXPECT_EQ(m.line2.substr(19),
            "\xA9"
            "26 MIT");
  EXPECT_EQ(m.line3, w(" Игра в слова. man zurvo  "));
}

// Each edition's credit line fills the line and points to its own rules: the desktop to its
// manual page, the web to the page's help (a browser has no man), Windows to the read-me in its
// zip. The welcome and a good word list's report carry the edition's line under the same first
// two lines.
TEST(MessageTexts, CreditLinePerEdition) {
  const struct {
    msg::Edition edition;
    const char* line;
  } cases[] = {{msg::Edition::Desktop, " Игра в слова. man zurvo  "},
               {msg::Edition::Web, " Правила и клавиши - ниже."},
               {msg::Edition::Windows, " Игра в слова. README.TXT "}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.line);
    EXPECT_EQ(msg::creditLine(k.edition), w(k.line));
    EXPECT_EQ(msg::creditLine(k.edition).size(), msg::LineWidth);
    const msg::Message& m = msg::welcome(k.edition);
    EXPECT_EQ(m.line1, msg::welcome().line1);
    EXPECT_EQ(m.line2, msg::welcome().line2);
    EXPECT_EQ(m.line3, w(k.line));
    EXPECT_EQ(msg::wordListProblem(WordListCheck{}, k.edition).line3, w(k.line));
  }
}

TEST(MessageTexts, MissingWordListNamesTheFileAndTheWayOut) {
  const auto& m = msg::wordListMissing();
  const std::string all = m.line1 + m.line2 + m.line3;
  EXPECT_NE(all.find("ZURVOD.TXT"), std::string::npos);
  EXPECT_NE(all.find("Esc"), std::string::npos);
}

TEST(MessageTexts, LongWordKeepsAllItsLetters) {
  const std::string word(20, '\xC0');
  EXPECT_EQ(msg::wordPlayedBefore(word).line1, w(" Слово ") + word);
}

}  // namespace
}  // namespace zurvo
