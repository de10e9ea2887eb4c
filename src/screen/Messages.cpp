#include "screen/Messages.h"

#include "platform/Encoding.h"

namespace zurvo::msg {

namespace {
Message make(std::string_view l1, std::string_view l2, std::string_view l3) {
  return {w(l1), w(l2), w(l3)};
}
}  // namespace

const Text& blankLine() {
  static const Text line(LineWidth, ' ');
  return line;
}

Text padded(const Text& text) {
  Text line = text;
  if (line.size() < LineWidth) line.append(LineWidth - line.size(), ' ');
  return line;
}

const Message& welcome() {
  // The credit mark gives the year and the licence; the credit line says what the game is and
  // where its rules are described (the manual page zurvo(6) that the package installs).
  static const Message m = make(" Игра \"Зурво\". Если у Вас ", "нет слова- пробел. ©26 MIT",
                                " Игра в слова. man zurvo  ");
  return m;
}

const Message& wordListMissing() {
  static const Message m = make(" Словарь ZURVOD.TXT не    ", " найден в текущей папке.  ",
                                " Выход из игры - Esc.     ");
  return m;
}

const Message& pleaseWait() {
  static const Message m = {blankLine(), w(" Пожалуйста подождите...  "), blankLine()};
  return m;
}

const Message& arrowsHint() {
  static const Message m =
      make("   Стрелками выбирайте    ", "    место для буквы и     ", "       нажмите её.        ");
  return m;
}

const Message& confirmKeysHint() {
  static const Message m =
      make(" Нажимайте Enter последо- ", "вательно  на буквах Вашего", "слова. На последней- 2раза");
  return m;
}

const Message& mouseHint() {
  static const Message m =
      make(" Щелкайте мышью последо-  ", "вательно на буквах Вашего ", "слова. На последней- 2раза");
  return m;
}

const Message& placeHint() {
  static const Message m =
      make(" Теперь поместите отме-   ", " ченную букву на поле в   ", " нужное место.            ");
  return m;
}

const Message& thinkingHint() {
  static const Message m = {blankLine(), w("   Компьютер думает...    "), blankLine()};
  return m;
}

const Message& checkingHint() {
  static const Message m = {blankLine(), w("  Слово проверяется...    "), blankLine()};
  return m;
}

const Message& noMove() {
  static const Message m = {w(" Компьютер:              "), w(" у меня нет хода.        "),
                            Text(25, ' ')};
  return m;
}

namespace {
// " Слово " and the word, padded to a whole line.
Text wordLine(std::string_view prefixUtf8, const Text& word) { return padded(w(prefixUtf8) + word); }
}  // namespace

Message wordPlayedBefore(const Text& word) {
  return {wordLine(" Слово ", word), w(" уже было !               "), blankLine()};
}

Message wordAccepted(const Text& word) {
  return {wordLine(" Слово ", word), w(" есть в словаре.          "), w(" Компьютер думает...      ")};
}

Message wordNotInList(const Text& word) {
  return {wordLine(" Слова ", word), w(" нет  в словаре.          "), blankLine()};
}

Message gameOver(int playerLetters, int computerLetters) {
  return {w(" Конец игры. Выход - Esc. "),
          w(" Игрок - букв ") + std::to_string(playerLetters) + " .    ",
          w(" Компьютер - букв ") + std::to_string(computerLetters) + " .  "};
}

}  // namespace zurvo::msg
