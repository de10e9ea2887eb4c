// The actions that a control key and its box in the key legend share.
#pragma once

namespace zurvo {
class TForm1;
}  // namespace zurvo

namespace zurvo::player {

// Clears the window to navy, starts a new game, draws it with the welcome message and pauses.
void newGameCommand(TForm1& form);
// Switches between the two levels (and the computer's first word length with them) and
// redraws the screen with the legend.
void toggleLevel(TForm1& form);
// Switches the sound on or off and redraws the screen with the legend.
void toggleSound(TForm1& form);
// Esc outside a move: closes the word list and asks for the end of the program, which the
// event loop carries out once the handler has returned. The caller returns right after it.
void endProgram(TForm1& form);

}  // namespace zurvo::player
