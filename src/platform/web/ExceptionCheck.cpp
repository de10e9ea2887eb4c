// Throws from below a yield to the browser and catches above it, as the game's handlers do when
// a fault rolls an event back during a pause; prints what it caught. The web tests run it in
// the browser to check that the build's exceptions survive the yields.
#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/web/Browser.h"

namespace {

int depth(int n) {
  zurvo::web::yieldToBrowser();
  if (n == 0) throw std::out_of_range("index 9 of 7");
  return depth(n - 1) + 1;
}

}  // namespace

int main() {
  std::string caught = "nothing";
  try {
    depth(3);
  } catch (const std::exception& e) {
    caught = e.what();
  }
  zurvo::web::yieldToBrowser();
  std::printf("caught: %s\n", caught.c_str());
  return 0;
}
