// The result of a decided game while the win and loss pages do not exist: the result banner, with
// the win or loss music. A win goes on to the next level, a loss plays the level again.
#pragma once

#include <string_view>

namespace Tessera {

class ProgramRequests;

// `pageName` is the page the game asked for ("GameWinPage", "GameFreePage"); another name is logged.
void ShowResult(std::string_view pageName, const ProgramRequests& requests);

}  // namespace Tessera
