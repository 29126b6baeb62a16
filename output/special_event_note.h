// The one line under the standings that tells of a special event.
#pragma once

#include <optional>
#include <string>

#include "tournament/tournament_data.h"

namespace pirol {

// Built from the markers on the club names: the marked team in the highest
// slot decides. The main window passes the typed last round of an entered
// abort, which then wins over every marker; the results form knows no abort
// and passes nothing. Empty when there is nothing to tell.
std::string SpecialEventNote(const TournamentData& d,
                             const std::optional<std::string>& abortRoundText = std::nullopt);

}  // namespace pirol
