/*
 * Builds the three-line messages that TForm1 copies into the game state and paints on the panel.
 * Fixed messages are made once, on first use, and handed out by reference; those that depend on a
 * word, a number or the word list check are returned by value. Drawing a line covers only as many
 * character cells as the line has, so fixed lines carry their own trailing blanks and padded()
 * fills up others: an edited literal has to keep its width.
 */
#include "screen/Messages.h"

#include "platform/Encoding.h"

using namespace zurvo::literals;

namespace zurvo::msg {

namespace {
// Takes the lines by value and moves them on, so a named line such as line1 in welcome() is copied
// and stays usable for the next message.
Message make(Text l1, Text l2, Text l3) { return {std::move(l1), std::move(l2), std::move(l3)}; }
}  // namespace

// A static inside the function is built on the first call, so other messages can copy it whatever
// the order in which source files are initialised.
const Text& blankLine() {
  static const Text line(LineWidth, ' ');
  return line;
}

Text padded(const Text& text) {
  Text line = text;
  // Sizes are unsigned: without this test a text longer than 26 would make the subtraction wrap to
  // a huge count. One character is one byte here, so 23 bytes get 3 blanks.
  if (line.size() < LineWidth) line.append(LineWidth - line.size(), ' ');
  return line;
}

const Text& creditLine(Edition edition) {
  // The desktop's rules are the manual page zurvo(6) that the package installs; the web
  // page's are its help under the picture; the Windows edition's are the read-me beside the
  // program in its zip.
  static const Text desktop = " Игра в слова. man zurvo  "_w;
  static const Text web = " Правила и клавиши - ниже."_w;
  static const Text windows = " Игра в слова. README.TXT "_w;
  switch (edition) {
    case Edition::Web: return web;
    case Edition::Windows: return windows;
    case Edition::Desktop: break;
  }
  return desktop;
}

const Message& welcome(Edition edition) {
  // The credit mark gives the year and the licence; the credit line says what the game is and
  // where its rules are described.
  static const Text line1 = " Игра \"Зурво\". Если у Вас "_w;
  static const Text line2 = "нет слова- пробел. ©26 MIT"_w;
  // The first call builds the messages of all three editions, whichever is asked for; they differ
  // only in the third line.
  static const Message desktop = make(line1, line2, creditLine(Edition::Desktop));
  static const Message web = make(line1, line2, creditLine(Edition::Web));
  static const Message windows = make(line1, line2, creditLine(Edition::Windows));
  switch (edition) {
    case Edition::Web: return web;
    case Edition::Windows: return windows;
    case Edition::Desktop: break;
  }
  return desktop;
}

const Message& wordListMissing() {
  static const Message m = make(" Словарь ZURVOD.TXT не    "_w, " найден в текущей папке.  "_w,
                                " Выход из игры - Esc.     "_w);
  return m;
}

Message wordListProblem(const WordListCheck& check, Edition edition) {
  using Problem = WordListCheck::Problem;
  // The third line for reports whose own text fits in two. NotRegularFile and NoStartWord work a
  // shorter exit hint into their third line, and LinesNoWord gives none.
  const Text exit = " Выход из игры - Esc.     "_w;
  switch (check.problem) {
    case Problem::None: return welcome(edition);
    case Problem::NotFound: return wordListMissing();
    case Problem::CannotRead:
      return make(" Словарь ZURVOD.TXT нельзя"_w, " прочитать: нет доступа.  "_w, exit);
    case Problem::NotRegularFile:
      return make(" ZURVOD.TXT - не файл со  "_w, " словами, а папка или     "_w,
                  " устройство. Выход - Esc. "_w);
    case Problem::Utf8:
      return make(" Словарь ZURVOD.TXT не в  "_w, " Windows-1251, а в UTF-8. "_w, exit);
    case Problem::TooFewLines:
      return make(" В словаре ZURVOD.TXT     "_w, " меньше 1000 строк.       "_w, exit);
    // The fixed parts of the second line take 19 characters, so line number 1234 makes 23 and
    // padded() adds 3 blanks.
    case Problem::NoStartWord:
      return make(" В словаре ZURVOD.TXT     "_w,
                  padded(" строка "_w + std::to_string(check.badLine) + " - не слово"_w),
                  " из 5 букв. Выход - Esc.  "_w);
    case Problem::LinesNoWord: {
      const Text count =
          check.noWordLines > 99999 ? Text("> 99999") : std::to_string(check.noWordLines);
      return make(" В словаре ZURVOD.TXT не  "_w, padded(" из букв А..Я строк: "_w + count),
                  " Они пропущены.           "_w);
    }
  }
  // Reached only with a value outside the enumerators, which counts as None.
  return welcome(edition);
}

const Message& pleaseWait() {
  static const Message m = {blankLine(), " Пожалуйста подождите...  "_w, blankLine()};
  return m;
}

const Message& arrowsHint() {
  static const Message m = make("   Стрелками выбирайте    "_w, "    место для буквы и     "_w,
                                "       нажмите её.        "_w);
  return m;
}

const Message& confirmKeysHint() {
  static const Message m = make(" Нажимайте Enter последо- "_w, "вательно  на буквах Вашего"_w,
                                "слова. На последней- 2раза"_w);
  return m;
}

const Message& mouseHint() {
  static const Message m = make(" Щелкайте мышью последо-  "_w, "вательно на буквах Вашего "_w,
                                "слова. На последней- 2раза"_w);
  return m;
}

const Message& placeHint() {
  static const Message m = make(" Теперь поместите отме-   "_w, " ченную букву на поле в   "_w,
                                " нужное место.            "_w);
  return m;
}

const Message& thinkingHint() {
  static const Message m = {blankLine(), "   Компьютер думает...    "_w, blankLine()};
  return m;
}

const Message& checkingHint() {
  static const Message m = {blankLine(), "  Слово проверяется...    "_w, blankLine()};
  return m;
}

// These lines leave the panel's 26th column as it was. The lines of thinkingHint() end in a blank
// there, so nothing of that message stays visible.
const Message& noMove() {
  static const Message m = {" Компьютер:              "_w, " у меня нет хода.        "_w,
                            Text(25, ' ')};
  return m;
}

namespace {
// " Слово " and the word, padded to a whole line.
Text wordLine(std::string_view prefix, const Text& word) { return padded(Text(prefix) + word); }
}  // namespace

Message wordPlayedBefore(const Text& word) {
  return {wordLine(" Слово "_w, word), " уже было !               "_w, blankLine()};
}

Message wordAccepted(const Text& word) {
  return {wordLine(" Слово "_w, word), " есть в словаре.          "_w,
          " Компьютер думает...      "_w};
}

Message wordNotInList(const Text& word) {
  return {wordLine(" Слова "_w, word), " нет  в словаре.          "_w, blankLine()};
}

Message gameOver(int playerLetters, int computerLetters) {
  return {" Конец игры. Выход - Esc. "_w,
          " Игрок - букв "_w + std::to_string(playerLetters) + " .    ",
          " Компьютер - букв "_w + std::to_string(computerLetters) + " .  "};
}

}  // namespace zurvo::msg
