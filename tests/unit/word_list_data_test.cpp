// The shipped word list data/ZURVOD.TXT: format, order and line ranges,
// and a table of words that must and must not be in it.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/WordListLayout.h"
#include "platform/Encoding.h"

// The reviewed roots of obscene words and slurs, and the reviewed words that must be in the
// list, shared with the generator.
#define ZURVO_BLOCKED_ROOTS ZURVO_DATA_DIR "/../tools/wordlist/blocked-roots.txt"
#define ZURVO_WORDS_IN ZURVO_DATA_DIR "/../tools/wordlist/words-in.txt"
#define ZURVO_POOR_OPENERS ZURVO_DATA_DIR "/../tools/wordlist/poor-openers.txt"

namespace zurvo {
namespace {

// The line contract: the last lines the computer reads for words of two, three and five
// letters, and the lines of the start words. Four-letter words it plays end before the first
// start word.
constexpr std::size_t kLimit2 = TwoLetterLastLine;
constexpr std::size_t kLimit3 = ThreeLetterLastLine;
constexpr std::size_t kShortEnd = FirstStartLine - 1;
constexpr std::size_t kStartFirst = FirstStartLine;
constexpr std::size_t kStartLast = LastStartLine;
constexpr std::size_t kLimit5 = FiveLetterLastLine;

std::string readBytes() {
  std::ifstream in(std::string(ZURVO_DATA_DIR) + "/ZURVOD.TXT", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file split at CR LF; fails the test if any line end is not CR LF or the last line has none.
std::vector<std::string> readLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t lf = bytes.find('\n', start);
    if (lf == std::string::npos) {
      ADD_FAILURE() << "the last line has no line end";
      lines.push_back(bytes.substr(start));
      break;
    }
    if (lf == start || bytes[lf - 1] != '\r') {
      ADD_FAILURE() << "line " << lines.size() + 1 << " does not end with CR LF";
      lines.push_back(bytes.substr(start, lf - start));
    } else {
      lines.push_back(bytes.substr(start, lf - 1 - start));
    }
    start = lf + 1;
  }
  return lines;
}

std::map<std::string, std::vector<std::string>> readWordList(const char* file);

class WordListData : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    bytes_ = new std::string(readBytes());
    lines_ = new std::vector<std::string>(readLines(*bytes_));
    words_ = new std::set<std::string>(lines_->begin(), lines_->end());
  }
  static void TearDownTestSuite() {
    delete bytes_;
    delete lines_;
    delete words_;
  }
  static const std::vector<std::string>& lines() { return *lines_; }
  static bool has(std::string_view utf8) { return words_->count(w(utf8)) > 0; }
  // The line of a word (1-based), 0 if it is not in the list.
  static std::size_t lineOf(std::string_view utf8) { return lineOfBytes(w(utf8)); }
  static std::size_t lineOfBytes(const std::string& word) {
    for (std::size_t i = 0; i < lines().size(); ++i) {
      if (lines()[i] == word) return i + 1;
    }
    return 0;
  }
  // The last line the computer reads for a word of this many letters.
  static std::size_t computerLimit(std::size_t letters) {
    return static_cast<std::size_t>(computerLastLine(static_cast<int>(letters)));
  }
  // The first line of the short words' section at the end of the file: the line after the
  // last word of five letters or more.
  static std::size_t shortSectionFirst() {
    std::size_t i = lines().size();
    while (i > 0 && lines()[i - 1].size() < StartWordLength) --i;
    return i + 1;
  }
  // Where a word of the list stands for the game: 0 not in the list, 1 where the computer
  // plays it, 2 where only the player may use it.
  static int reachOf(std::string_view utf8) {
    const std::size_t line = lineOf(utf8);
    if (line == 0) return 0;
    return line <= computerLimit(w(utf8).size()) ? 1 : 2;
  }

  static std::string* bytes_;
  static std::vector<std::string>* lines_;
  static std::set<std::string>* words_;
};

std::string* WordListData::bytes_ = nullptr;
std::vector<std::string>* WordListData::lines_ = nullptr;
std::set<std::string>* WordListData::words_ = nullptr;

TEST_F(WordListData, IsThereAndLongEnough) {
  ASSERT_FALSE(bytes_->empty()) << "data/ZURVOD.TXT is missing or empty";
  EXPECT_GE(lines().size(), kLimit5);
}

TEST_F(WordListData, BytesAreCapitalLettersAndCrLfOnly) {
  // Windows-1251 capitals А..Я are 0xC0..0xDF; no Ё (0xA8), no small letters, blanks,
  // tabs, Ctrl-Z, UTF-8 sequences or byte-order mark.
  for (std::size_t i = 0; i < bytes_->size(); ++i) {
    const unsigned char b = static_cast<unsigned char>((*bytes_)[i]);
    const bool letter = b >= 0xC0 && b <= 0xDF;
    ASSERT_TRUE(letter || b == '\r' || b == '\n') << "byte " << int(b) << " at offset " << i;
  }
  ASSERT_GE(bytes_->size(), 2u);
  EXPECT_EQ(bytes_->substr(bytes_->size() - 2), "\r\n") << "the last line ends with CR LF";
  EXPECT_EQ(bytes_->find("\n\r\n"), std::string::npos) << "no empty lines";
  EXPECT_NE(static_cast<unsigned char>((*bytes_)[0]), '\r') << "no empty first line";
}

TEST_F(WordListData, LinesAreWordsOfTwoLettersOrMore) {
  for (std::size_t i = 0; i < lines().size(); ++i) {
    const std::string& line = lines()[i];
    ASSERT_GE(line.size(), 2u) << "line " << i + 1;
    for (char c : line) {
      const unsigned char b = static_cast<unsigned char>(c);
      ASSERT_TRUE(b >= 0xC0 && b <= 0xDF) << "line " << i + 1;
    }
  }
}

TEST_F(WordListData, NoDuplicates) {
  EXPECT_EQ(words_->size(), lines().size());
  std::set<std::string> seen;
  for (std::size_t i = 0; i < lines().size(); ++i) {
    EXPECT_TRUE(seen.insert(lines()[i]).second) << "line " << i + 1 << " repeats an earlier word";
  }
}

TEST_F(WordListData, OrderedByLengthShortestFirstThenTheShortWordsSection) {
  // The file up to the short words' section is ordered by length, and so is the section:
  // the short words the computer does not play, after its lines.
  const std::size_t section = shortSectionFirst();
  ASSERT_GT(section, kLimit5) << "the short words' section begins on line " << section;
  EXPECT_LT(section, lines().size()) << "there are short words for the player alone";
  for (std::size_t i = 1; i < lines().size(); ++i) {
    if (i + 1 == section) continue;
    ASSERT_LE(lines()[i - 1].size(), lines()[i].size()) << "line " << i + 1;
  }
  for (std::size_t i = section - 1; i < lines().size(); ++i)
    ASSERT_LT(lines()[i].size(), StartWordLength) << "line " << i + 1;
}

TEST_F(WordListData, ShortWordsWithinTheComputersLineLimitsOrInTheirOwnSection) {
  const std::size_t section = shortSectionFirst();
  for (std::size_t i = 0; i < lines().size(); ++i) {
    const std::size_t line = i + 1;
    const std::size_t len = lines()[i].size();
    if (line >= section) continue;
    if (len == 2) {
      EXPECT_LE(line, kLimit2) << "two letters on line " << line;
    } else if (len == 3) {
      EXPECT_LE(line, kLimit3) << "three letters on line " << line;
    } else if (len == 4) {
      EXPECT_LE(line, kShortEnd) << "four letters on line " << line;
    }
  }
  // Short words only as far as they are known: fewer of them than 999 lines may
  // stand before the five-letter words, which then begin before line 1000 and run
  // without a break to line 2241.
  ASSERT_GE(lines().size(), kLimit5);
  std::size_t firstFive = 0;
  while (firstFive < lines().size() && lines()[firstFive].size() < 5) ++firstFive;
  EXPECT_LT(firstFive, kShortEnd + 1) << "a five-letter word stands on line 1000 at the latest";
  for (std::size_t i = firstFive; i < kLimit5; ++i) {
    EXPECT_EQ(lines()[i].size(), 5u) << "line " << i + 1;
  }
}

TEST_F(WordListData, FiveLetterWordsFromLine1000ThroughAtLeast2241) {
  ASSERT_GE(lines().size(), kLimit5);
  for (std::size_t line = kStartFirst; line <= kLimit5; ++line) {
    EXPECT_EQ(lines()[line - 1].size(), 5u) << "line " << line;
  }
  // The start words, lines 1000..1999, are five letters.
  for (std::size_t line = kStartFirst; line <= kStartLast; ++line) {
    ASSERT_EQ(lines()[line - 1].size(), 5u) << "line " << line;
  }
}

TEST_F(WordListData, EveryLengthOccurs) {
  std::set<std::size_t> lengths;
  for (const std::string& line : lines()) lengths.insert(line.size());
  for (std::size_t len = 2; len <= 12; ++len) EXPECT_TRUE(lengths.count(len)) << len << " letters";
}

TEST_F(WordListData, CommonNounsOfEveryLengthAreIn) {
  // clang-format off
  const char* const expected[] = {
      // two letters
      "УМ", "АД", "ЮГ", "ЯД", "ЕЖ",
      // three
      "ДОМ", "КОТ", "СЫН", "НОС", "ЛЕС", "СОН", "ЧАЙ", "ЛЕД", "ПОЛ", "СОМ",
      // four
      "МАМА", "ПАПА", "ВОДА", "РУКА", "НОГА", "СТОЛ", "ОКНО", "НЕБО", "ЗИМА", "ЩУКА",
      // five
      "КНИГА", "ГОРОД", "ШКОЛА", "ДВЕРЬ", "ЗЕМЛЯ", "ПТИЦА", "КОШКА", "ЛОДКА", "ЗАМОК", "АФИША",
      // six
      "МАШИНА", "СОБАКА", "ДЕРЕВО", "ДОРОГА", "СОЛНЦЕ", "МОЛОКО",
      // seven
      "ДЕВОЧКА", "ТЕЛЕФОН", "ЧЕЛОВЕК", "МАЛЬЧИК", "БАБУШКА", "КОМНАТА",
      // eight and more
      "КВАРТИРА", "БОЛЬНИЦА", "ПРОБЛЕМА", "ПРЕЗИДЕНТ", "ТЕЛЕВИЗОР", "ФОТОГРАФИЯ",
      "ХОЛОДИЛЬНИК", "ПУТЕШЕСТВИЕ",
  };
  // clang-format on
  for (const char* word : expected) EXPECT_TRUE(has(word)) << word;
}

TEST_F(WordListData, StartWordsAndComputerWordsIncludeEverydayNouns) {
  for (const char* word : {"КНИГА", "ГОРОД", "ШКОЛА", "ПТИЦА", "КОШКА", "ЛОДКА"}) {
    const std::size_t line = lineOf(word);
    EXPECT_GE(line, kStartFirst) << word;
    EXPECT_LE(line, kStartLast) << word;
  }
  EXPECT_LE(lineOf("УМ"), kLimit2);
  EXPECT_GE(lineOf("УМ"), 1u);
  EXPECT_LE(lineOf("ДОМ"), kLimit3);
  EXPECT_GE(lineOf("ДОМ"), 1u);
  EXPECT_LE(lineOf("МАМА"), kShortEnd);
  EXPECT_GE(lineOf("МАМА"), 1u);
}

TEST_F(WordListData, NonNounsNamesAndAbbreviationsAreOut) {
  // clang-format off
  const char* const unexpected[] = {
      // pronouns, prepositions, conjunctions, particles, numerals, adverbs, predicatives,
      // adjectives, verb forms
      "ОН", "НО", "ЗА", "ЭТО", "НЕТ", "ЧЕРЕЗ", "МОЯ", "ДВА", "ПЛОХО", "Я", "ТЫ", "МЫ",
      "ВЫ", "ОНА", "ЧТО", "КАК", "ДА", "НЕ", "ВСЕ", "ЕЩЕ", "ТАМ", "ТУТ", "ВОТ", "НАДО",
      "ЕСЛИ", "АГА", "ПРИВЕТ", "СПАСИБО", "НОВОЕ", "ПЕРВОЕ", "НАЗУБОК", "ВЛЕТ",
      // proper names, place names
      "МОСКВА", "ИВАН", "РОССИЯ", "МАРИЯ", "ПЕТР",
      // abbreviations
      "США", "СССР", "ФБР", "ЦРУ", "ООН",
      // obscene and slurs
      "ХУЙ", "ЖОПА", "БЛЯДЬ", "ЖИД",
  };
  // clang-format on
  for (const char* word : unexpected) EXPECT_FALSE(has(word)) << word;
}

TEST_F(WordListData, PluralOnlyModernAndAdjectiveNounsAreIn) {
  // clang-format off
  const char* const expected[] = {
      // plural-only nouns, and plurals with a meaning of their own
      "ДЕНЬГИ", "ЧАСЫ", "ОЧКИ", "ВОРОТА", "ОБОИ", "ДУХИ", "ВЕСЫ", "СЛИВКИ", "ГРАБЛИ", "КЛЕЩИ",
      "ЩИПЦЫ", "ВЫБОРЫ", "ЧЕРНИЛА", "СУТКИ", "БРЮКИ", "НОЖНИЦЫ", "САНИ",
      // nouns the old noun source lacked
      "ОФИС", "ИНТЕРНЕТ", "СМАРТФОН", "НОУТБУК", "КЕТЧУП", "СУШИ",
      // nouns that are also forms of other words
      "ТОМ", "КОМ", "УЖ", "МОЛОТ", "БИТА",
      // nouns made of adjectives and participles
      "ЖИВОТНОЕ", "МОРОЖЕНОЕ", "ЖАРКОЕ", "СТОЛОВАЯ", "НАСЕКОМОЕ", "СЛАГАЕМОЕ", "УЧЕНЫЙ", "ВОЕННЫЙ",
  };
  // clang-format on
  for (const char* word : expected) EXPECT_TRUE(has(word)) << word;
}

TEST_F(WordListData, PluralFormsNamesAndAdjectivesAreOut) {
  // clang-format off
  const char* const unexpected[] = {
      // plural forms of nouns that have a singular
      "ТАПОЧКИ", "КЛИПСЫ", "ТЕФТЕЛИ", "МОЗГИ", "КАДРЫ", "ПЛЕЧИ", "ДЕТИ", "ЛЮДИ", "ГЛАЗА",
      "РОДИТЕЛИ",
      // ... also where the analyser does not know the plural (КРОАТ is in the list)
      "КРОАТЫ", "КАСТАНЬЕТКИ", "ЧУНЬКИ",
      // surnames, literary characters and other proper names
      "ПЛЮШКИН", "ХЛЕСТАКОВ", "ТОРГСИН", "МОСКВА", "ИВАН", "БЕРЛИН", "ГАМЛЕТ", "МАРГО", "МИРОН",
      "КАБУЛ", "ВЯТКА", "СЕЛЕНГА", "АЛЛАХ", "ЕВРОВИДЕНИЕ",
      // brands
      "ПЕПСИ", "ВОЛГА", "КОЛЬТ", "МЕРСЕДЕС", "ТОЙОТА", "КАДИЛЛАК", "БОРЖОМИ", "ТВИТТЕР",
      // names and case forms that a dictionary lists as common nouns
      "ТЕХАС", "ДЖЕЙК", "ТРАМП", "СНИМКА", "СТАВОК",
      // adjectives and participles
      "ИСТЯЗУЮЩАЯ", "НИЖЕСЛЕДУЮЩЕЕ", "СТАРШЕНЬКИЙ", "БЕЛЫЕ", "ЖИВОЙ", "ЛЕВЫЙ",
      // plurals of diminutives and augmentatives, and plurals of names
      "ДЕТИШКИ", "РЕБЯТИШКИ", "ДЕНЬЖАТА", "ВОРОТЦА", "ШТАНИШКИ", "НОЖНИЧКИ", "ПЕРУНЫ",
      // a short adjective form and a verb form that the dictionary takes for nouns
      "СКУП", "УМОЛК",
  };
  // clang-format on
  for (const char* word : unexpected) EXPECT_FALSE(has(word)) << word;
}

TEST_F(WordListData, TheComputerReachesEverydayNounsButNotRareOnes) {
  // Everyday nouns whose forms are frequent but that once ranked low.
  for (const char* word : {"МЕСЯЦ", "ТАЙГА", "ШАКАЛ", "МЕТЛА", "ВЕНОК", "РУЛОН", "ЗЕФИР", "ЧАСЫ",
                           "ОЧКИ",  "ОФИС",  "ДУХИ",  "ПАНДА", "КОАЛА", "ВЕНИК", "ЕНОТ",  "ТЕПЛО",
                           "ДОБРО", "ГОРЕ",  "ЧАТ",   "ДРОН",  "СЕЛФИ", "ГОНГ",  "УЛЕЙ"}) {
    const std::size_t line = lineOf(word);
    EXPECT_GE(line, 1u) << word;
    EXPECT_LE(line, computerLimit(w(word).size())) << word;
  }
  // Words hardly anybody uses: not where the computer plays them (two to four
  // letters are then not in the list at all).
  for (const char* word :
       {"ГНУ",  "ЯМБ",   "НУТ",   "ТУФ",   "АКР",   "ЙОТА",  "ПЯДЬ",  "ТУШЕ",  "КЮРЕ",
        "ГЕРР", "ГУМНО", "ДЫШЛО", "КАТОД", "ОЛИФА", "ГОПАК", "ГРОЗД", "ГОБОЙ", "ЧЕЛО",
        "УСТА", "ДУМКА", "ТРАНШ", "ВОЛХВ", "ХАЛИФ", "ЛИХВА", "КЛАДЬ"}) {
    const std::size_t line = lineOf(word);
    if (line != 0) {
      EXPECT_GT(line, computerLimit(w(word).size())) << word;
    }
  }
}

TEST_F(WordListData, NewcomersOfEveryClassAreIn) {
  // clang-format off
  const char* const expected[] = {
      // nouns that another reading of the same spelling used to hide
      "ТЕПЛО", "ДОБРО", "СОРОКА", "ГОРЕ", "ОБЪЕМ", "ПОДЪЕМ", "ДЕТСКАЯ",
      // nouns of today the analyser does not know
      "ЧАТ", "СМАЙЛИК", "СЕЛФИ", "ДРОН", "ПОДКАСТ", "ФЛЕШКА", "РОУТЕР", "СКРИНШОТ", "ХЕШТЕГ",
      // plural-only nouns and plurals with a meaning of their own
      "ДОСПЕХИ", "ОТРУБИ", "КУРАНТЫ", "НАРДЫ", "РАЗВАЛИНЫ",
      // food
      "ШАУРМА", "ХАЧАПУРИ", "ХИНКАЛИ", "ЛАТТЕ", "ПОПКОРН",
      // ordinary words that contain a blocked root
      "ХОХЛОМА", "ВЕЛОСИПЕДИК", "КУРВИМЕТР", "ПЕДИКЮР",
  };
  // clang-format on
  for (const char* word : expected) EXPECT_TRUE(has(word)) << word;
}

TEST_F(WordListData, UnwelcomeWordsAreNeverTheComputers) {
  // Insults that read as aimed at the player, sensitive words, words with a rude second
  // meaning, bodily, grim and drug words: the player may still play those of five letters
  // and more, the computer never does.
  for (const char* word :
       {"ИДИОТ", "ДУРАК", "КАРГА", "ДЕВКА", "МОРДА", "КОЗЕЛ", "ЖУЛИК", "ЕВРЕЙ", "ЦЫГАН", "НЕМЕЦ",
        "РВОТА", "ЗАПОР", "АБОРТ", "ПЫТКА", "СТОЯК", "СОСКА", "КИСКА", "ГАШИШ", "ОПИУМ"}) {
    const std::size_t line = lineOf(word);
    EXPECT_NE(line, 0u) << word << " stays playable";
    EXPECT_GT(line, kLimit5) << word;
  }
}

TEST_F(WordListData, NoStartWordIsOnThePoorOpenersList) {
  const auto sections = readWordList(ZURVO_POOR_OPENERS);
  std::set<std::string> poor;
  for (const auto& [name, words] : sections) poor.insert(words.begin(), words.end());
  ASSERT_GE(poor.size(), 100u) << "cannot read " << ZURVO_POOR_OPENERS;
  for (std::size_t line = kStartFirst; line <= kStartLast; ++line)
    EXPECT_FALSE(poor.count(lines()[line - 1]))
        << cp1251ToUtf8(lines()[line - 1]) << " on line " << line;
  // Grim, bodily, bookish words and diminutives: the player may still play them all.
  for (const char* word : {"АЛЬФА", "ТРУСЫ", "НАВОЗ", "ЧЕРЕП", "СКЛЕП", "ХУНТА", "РАЗОК", "КАЛИЙ",
                           "ТРАУР", "ЛАВРА", "ДОМИК"}) {
    EXPECT_TRUE(poor.count(w(word))) << word << " is on the list";
    EXPECT_NE(lineOf(word), 0u) << word << " stays playable";
  }
}

TEST_F(WordListData, StartWordsAreNoAlphabeticalRun) {
  // The five-letter words in reach of the computer are ranked by how well known
  // they are; a long run in alphabetical order means a tie was cut by the alphabet.
  std::size_t run = 1;
  std::size_t longest = 1;
  for (std::size_t line = kStartFirst + 1; line <= kLimit5; ++line) {
    run = lines()[line - 1] > lines()[line - 2] ? run + 1 : 1;
    if (run > longest) longest = run;
  }
  EXPECT_LE(longest, 10u);
}

TEST_F(WordListData, WhereEachWordStandsForTheGame) {
  // 1: where the computer plays it; 2: after its lines, for the player alone; 0: not in the
  // list.
  struct Case {
    const char* word;
    int reach;
  };
  // clang-format off
  const Case cases[] = {
      // short insults and rude or bodily words: the player's, never the computer's
      {"ТРУС", 2}, {"ХАМ", 2}, {"ВРУН", 2}, {"ЛГУН", 2}, {"ГАД", 2}, {"ЛЖЕЦ", 2}, {"ГНОЙ", 2},
      {"ЧЛЕН", 2},
      // neutral short nouns that do not fit in the computer's lines, and nouns mostly read as
      // another part of speech
      {"ТИНА", 2}, {"ЧЕЛН", 2}, {"ЖНЕЦ", 2}, {"ЯЗЬ", 2}, {"ЖБАН", 2}, {"ЯЛИК", 2}, {"СМОГ", 2},
      {"ПОРА", 2}, {"ЗНАТЬ", 2}, {"СТАТЬ", 2},
      // nationalities, grim words, drug and sexual double meanings: the player's alone
      {"ЧЕХ", 2}, {"ГРЕК", 2}, {"АРАБ", 2}, {"ЕВРЕЙ", 2}, {"ТРУП", 2}, {"ГРОБ", 2}, {"СКЛЕП", 2},
      {"КОКС", 2}, {"КОСЯК", 2}, {"БЛУД", 2},
      // plain everyday five-letter nouns: flowers, food, household things, body parts
      {"ЛИЛИЯ", 1}, {"АСТРА", 1}, {"ЛЮТИК", 1}, {"ГРУША", 1}, {"ПИЦЦА", 1}, {"СЫРОК", 1},
      {"МЮСЛИ", 1}, {"ВАФЛЯ", 1}, {"ШТОРА", 1}, {"МИСКА", 1}, {"БРОВЬ", 1}, {"ДЕСНА", 1},
      // modern, everyday and plural-only nouns that came in
      {"АВАТАР", 2}, {"БАРИСТА", 2}, {"ПРОМОКОД", 2}, {"КЕШБЭК", 2}, {"ХЕШТЕГ", 2}, {"МОДЕМ", 2},
      {"КУРСОР", 2}, {"ДЖОЙСТИК", 2}, {"АНТИВИРУС", 2}, {"ДОМОФОН", 2}, {"КРОССОВКА", 2},
      {"ЛЕГГИНСЫ", 2}, {"ТАПОК", 1}, {"ШАШКИ", 1}, {"КЕДЫ", 2},
      // foreign titles and forms of address, and a noun read first as a verb: the player's
      {"СЭР", 2}, {"МИСС", 2}, {"ЛЕДИ", 2}, {"МАДАМ", 2}, {"МЕСЬЕ", 2}, {"ТЕЧЬ", 2},
      // bookish, church, technical and informal words: the player's
      {"ОКО", 2}, {"ИГО", 2}, {"ВЗОР", 2}, {"ДИТЯ", 2}, {"СИНОД", 2}, {"КАЛИЙ", 2}, {"ИСТЕЦ", 2},
      {"ВЕСТЬ", 2}, {"ТЕЛЕК", 2}, {"ПАЦАН", 2}, {"БАКС", 2}, {"ОЧКО", 2}, {"НИЩИЙ", 2},
      // plain short nouns that every adult knows, and plain five-letter nouns: the computer's
      {"ЛОТО", 1}, {"КРОЙ", 1}, {"ТУБА", 1}, {"ТМИН", 1}, {"БРА", 1}, {"БУЙ", 1}, {"ЮНГА", 1},
      {"ЛЫКО", 1}, {"ИСПУГ", 1}, {"ТАКСА", 1},
      {"ПШЕНО", 1}, {"ГУЛЯШ", 1}, {"ТИСКИ", 1},
      // nouns of today, compounds and -ка words, nouns made of adjectives, plural-only nouns
      // and plurals with a meaning of their own
      {"КОУЧ", 2}, {"ХАЙП", 2}, {"ТОФУ", 1}, {"ХУМУС", 1}, {"БУЛЛИНГ", 2}, {"ГЕЙМПАД", 2},
      {"ЧИЗКЕЙК", 2}, {"СВИТШОТ", 2}, {"МИКРОВОЛНОВКА", 2}, {"ХРУЩЕВКА", 2}, {"ДЕЖУРНЫЙ", 2},
      {"ЗАЛИВНОЕ", 2}, {"ПЕЛЬМЕННАЯ", 2}, {"ШПРОТЫ", 2}, {"ПЛЕЧИКИ", 2}, {"ГОЛЬФЫ", 2},
      {"ЛАТЫ", 2}, {"БАХИЛЫ", 2},
      // stray plural forms, names, adverbs and slurs: not in the list
      {"КРОССОВКИ", 0}, {"ТАПОЧКИ", 0}, {"ВИКТОРИЯ", 0}, {"МАРТЫН", 0}, {"ГЛОРИЯ", 0},
      {"НАЗУБОК", 0}, {"ВЛЕТ", 0}, {"ФРИЦ", 0}, {"ЛЯХ", 0},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(reachOf(c.word), c.reach) << c.word;
}

TEST_F(WordListData, EachWordHasOneSpelling) {
  // The usual spelling is in, the other one is not.
  const struct {
    const char* usual;
    const char* other;
  } cases[] = {
      {"КЕШБЭК", "КЭШБЭК"},   {"ХЕШТЕГ", "ХЭШТЕГ"},     {"КЭШ", "КЕШ"},          {"ЗЭК", "ЗЕК"},
      {"КИТЧ", "КИЧ"},        {"ШАУРМА", "ШАВЕРМА"},    {"ЛЕГГИНСЫ", "ЛЕГИНСЫ"}, {"ПЕНИЕ", "ПЕНЬЕ"},
      {"ЕПИСКОП", "ЭПИСКОП"}, {"ПОДНОЖИЕ", "ПОДНОЖЬЕ"}, {"ГРОЗДЬЕ", "ГРОЗДИЕ"},  {"ТЭТА", "ТЕТА"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(has(c.usual)) << c.usual;
    EXPECT_FALSE(has(c.other)) << c.other;
  }
}

TEST_F(WordListData, TheShortWordsSectionHoldsEveryShortWordAfterTheComputersLines) {
  // No short word stands between the computer's lines and the section, and the section
  // holds words of every short length.
  const std::size_t section = shortSectionFirst();
  for (std::size_t line = kLimit5 + 1; line < section; ++line)
    EXPECT_GE(lines()[line - 1].size(), StartWordLength) << "line " << line;
  std::set<std::size_t> lengths;
  for (std::size_t line = section; line <= lines().size(); ++line)
    lengths.insert(lines()[line - 1].size());
  EXPECT_EQ(lengths, (std::set<std::size_t>{2, 3, 4}));
}

// The generator lays the file out by the numbers its layout module reads from
// game/WordListLayout.h; this runs that module and compares with the header as compiled here,
// so a generator that went its own way would fail.
TEST(WordListLayout, TheGeneratorReadsTheSameLineContract) {
#ifdef _WIN32
  GTEST_SKIP() << "the generator is a node module of the build machine";
#else
  const std::string script = std::string(ZURVO_DATA_DIR) + "/../tools/wordlist/layout.js";
  FILE* pipe = popen(("node '" + script + "' 2>&1").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  const int status = pclose(pipe);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) GTEST_SKIP() << "node is not installed";
  ASSERT_EQ(status, 0) << out;
  const std::string expected = "TwoLetterLastLine=" + std::to_string(TwoLetterLastLine) +
                               "\nThreeLetterLastLine=" + std::to_string(ThreeLetterLastLine) +
                               "\nFourLetterLastLine=" + std::to_string(FourLetterLastLine) +
                               "\nFiveLetterLastLine=" + std::to_string(FiveLetterLastLine) +
                               "\nFirstStartLine=" + std::to_string(FirstStartLine) +
                               "\nLastStartLine=" + std::to_string(LastStartLine) +
                               "\nStartWordLength=" + std::to_string(StartWordLength) + "\n";
  EXPECT_EQ(out, expected);
#endif
}

// The shipped file is what the generator makes of its inputs today: it runs the generator into a
// temporary file and compares byte for byte, so a reviewed list changed without regenerating
// the file, or a generator that no longer gives the same file twice, fails. It needs node, the
// generator's packages (npm ci in tools/wordlist) and the raw sources (the folder ZURVO_WORDSRC
// names, else shared/wordsrc beside the repository); without them it is skipped.
TEST(WordListGenerator, RegeneratesTheShippedFileByteForByte) {
  const std::string tools = std::string(ZURVO_DATA_DIR) + "/../tools/wordlist";
  const char* fromEnv = std::getenv("ZURVO_WORDSRC");
  const std::string sources = fromEnv != nullptr && *fromEnv != '\0'
                                  ? std::string(fromEnv)
                                  : std::string(ZURVO_DATA_DIR) + "/../../shared/wordsrc";
#ifdef _WIN32
  GTEST_SKIP() << "the generator is a node program of the build machine";
#else
  if (!std::filesystem::exists(tools + "/node_modules/az/package.json"))
    GTEST_SKIP() << "the generator's packages are not installed (npm ci in tools/wordlist)";
  if (!std::filesystem::exists(sources + "/russian_nouns.txt"))
    GTEST_SKIP() << "no raw sources in " << sources;
  const std::string out = ::testing::TempDir() + "zurvod-regenerated.txt";
  std::filesystem::remove(out);
  FILE* pipe = popen(
      ("cd '" + tools + "' && node make-wordlist.js '" + sources + "' '" + out + "' 2>&1").c_str(),
      "r");
  ASSERT_NE(pipe, nullptr);
  std::string log;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) log += buffer;
  const int status = pclose(pipe);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) GTEST_SKIP() << "node is not installed";
  ASSERT_EQ(status, 0) << log;
  std::ifstream in(out, std::ios::binary);
  const std::string made((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(out);
  EXPECT_TRUE(made == readBytes())
      << "data/ZURVOD.TXT is not what the generator makes: " << made.size() << " bytes made, "
      << readBytes().size() << " shipped; run node make-wordlist.js in tools/wordlist";
#endif
}

// blocked-roots.txt: "ROOT" blocks every word that contains it, "^ROOT" every word
// that begins with it, "!WORD" is a reviewed exception; '#' starts a comment.
struct BlockedRoots {
  std::vector<std::string> roots;  // Windows-1251 capitals, '^' kept in front
  std::set<std::string> exceptions;
};

BlockedRoots readBlockedRoots() {
  BlockedRoots out;
  std::ifstream in(ZURVO_BLOCKED_ROOTS);
  std::string line;
  while (std::getline(in, line)) {
    line = line.substr(0, line.find('#'));
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    if (line.empty()) continue;
    if (line[0] == '!') {
      out.exceptions.insert(w(line.substr(1)));
    } else {
      out.roots.push_back(w(line));
    }
  }
  return out;
}

// A reviewed word list of the generator (words-in.txt, poor-openers.txt): '#' starts a
// comment, "[name]" a section; words in small letters, UTF-8, ё written as ё or е. Returns
// each section's words as Windows-1251 capitals.
std::map<std::string, std::vector<std::string>> readWordList(const char* file) {
  std::map<std::string, std::vector<std::string>> sections;
  std::ifstream in(file);
  std::string line;
  std::vector<std::string>* current = nullptr;
  while (std::getline(in, line)) {
    line = line.substr(0, line.find('#'));
    if (!line.empty() && line[0] == '[') {
      current = &sections[line.substr(1, line.find(']') - 1)];
      continue;
    }
    std::string word;
    for (char c : w(line) + ' ') {
      unsigned char b = static_cast<unsigned char>(c);
      if (b == ' ' || b == '\t' || b == '\r') {
        if (!word.empty() && current) current->push_back(word);
        word.clear();
        continue;
      }
      if (b == 0xB8 || b == 0xA8) b = 0xC5;  // ё, Ё -> Е
      if (b >= 0xE0) b -= 0x20;              // а..я -> А..Я
      word += static_cast<char>(b);
    }
  }
  return sections;
}

TEST_F(WordListData, EveryReviewedWordIsIn) {
  const auto sections = readWordList(ZURVO_WORDS_IN);
  for (const char* name : {"known", "homographs", "plurals", "modern", "food", "everyday", "child",
                           "reach", "plain", "player", "scanned"}) {
    ASSERT_TRUE(sections.count(name)) << "no section [" << name << "] in " << ZURVO_WORDS_IN;
    EXPECT_FALSE(sections.at(name).empty()) << name;
  }
  for (const auto& [name, words] : sections) {
    for (const std::string& word : words)
      EXPECT_TRUE(words_->count(word)) << "[" << name << "] " << cp1251ToUtf8(word);
  }
  // A child's vocabulary and the everyday and plain five-letter nouns are where the computer
  // plays them; the words reviewed for the player alone are not.
  for (const char* name : {"child", "reach", "plain"}) {
    for (const std::string& word : sections.at(name)) {
      const std::size_t line = lineOfBytes(word);
      EXPECT_GE(line, 1u) << cp1251ToUtf8(word);
      EXPECT_LE(line, computerLimit(word.size())) << cp1251ToUtf8(word) << " on line " << line;
    }
  }
  for (const std::string& word : sections.at("player"))
    EXPECT_GT(lineOfBytes(word), computerLimit(word.size())) << cp1251ToUtf8(word);
}

bool containsRoot(const std::string& word, const std::string& root) {
  if (!root.empty() && root[0] == '^') return word.compare(0, root.size() - 1, root, 1) == 0;
  return word.find(root) != std::string::npos;
}

TEST_F(WordListData, NoWordContainsABlockedRootUnlessReviewed) {
  const BlockedRoots blocked = readBlockedRoots();
  ASSERT_GE(blocked.roots.size(), 20u) << "cannot read " << ZURVO_BLOCKED_ROOTS;
  for (std::size_t i = 0; i < lines().size(); ++i) {
    if (blocked.exceptions.count(lines()[i])) continue;
    for (const std::string& root : blocked.roots) {
      EXPECT_FALSE(containsRoot(lines()[i], root)) << "line " << i + 1;
    }
  }
}

TEST(BlockedRoots, MatchWordsOfTheFamilyAndSpareExceptions) {
  const BlockedRoots blocked = readBlockedRoots();
  auto isBlocked = [&](std::string_view utf8) {
    const std::string word = w(utf8);
    if (blocked.exceptions.count(word)) return false;
    for (const std::string& root : blocked.roots) {
      if (containsRoot(word, root)) return true;
    }
    return false;
  };
  const struct {
    const char* word;
    bool blocked;
  } cases[] = {
      {"ЖОПА", true},
      {"ЧЕРНОЖОПЫЙ", true},
      {"ПОТАСКУН", true},
      {"ПОТАСКУХА", true},
      {"ПИНДОС", true},
      {"ЧУХНА", true},
      {"НЕМЧУРА", true},
      {"СИСЬКА", true},
      {"ЕБЛЯ", true},
      {"ДОЛБОЕБ", true},
      {"ЖИДОВКА", true},
      {"ХОХЛУШКА", true},
      {"НЕГРИТОС", true},
      {"ХАЧИК", true},
      {"ЧУРКА", true},
      {"ШЛЮШКА", true},
      // ordinary words that share letters with a root
      {"НЕБО", false},
      {"ХЛЕБ", false},
      {"КОЛЕБАНИЕ", false},
      {"ДЕБАТЫ", false},
      {"ПЕДИКЮР", false},
      {"ХАЧАПУРИ", false},
      {"ДОЧУРКА", false},
      {"ЛИХАЧ", false},
      {"ВИНЕГРЕТ", false},
      {"ХОХЛАТКА", false},
      {"ПУГОВНИК", false},
      {"СУКНО", false},
      {"СУЧОК", false},
      {"ХОХЛОМА", false},
      {"ВЕЛОСИПЕДИК", false},
      {"КУРВИМЕТР", false},
      {"ХОХЛЫ", true},
      {"ПЕДИК", true},
      {"КУРВА", true},
      // a slur's derivatives go with it
      {"АРАПКА", true},
      {"АРАПЧОНОК", true},
      {"ЛЯШКА", true},
      {"ПЕДЕРАСТИЯ", true},
      {"БАСУРМАНКА", true},
      {"АРАПНИК", false},
      {"КАРАПУЗ", false},
      {"БЛЯШКА", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isBlocked(c.word), c.blocked) << c.word;
  // Every reviewed exception does contain a root: a stale one would hide nothing.
  for (const std::string& word : blocked.exceptions) {
    bool hit = false;
    for (const std::string& root : blocked.roots) hit = hit || containsRoot(word, root);
    EXPECT_TRUE(hit) << "an exception that contains no root";
  }
}

TEST_F(WordListData, EveryBlockedRootExceptionIsIn) {
  const BlockedRoots blocked = readBlockedRoots();
  ASSERT_FALSE(blocked.exceptions.empty());
  for (const std::string& word : blocked.exceptions)
    EXPECT_TRUE(words_->count(word)) << cp1251ToUtf8(word);
}

}  // namespace
}  // namespace zurvo
