/*
 * Keeps the program-wide list of functions to call at a language switch.
 */
#include "ml_switch_participants.h"

#include <algorithm>
#include <vector>

namespace ml {

namespace {
// The list is made at its first use, so start-up code may add to it in any order.
std::vector<SwitchParticipant>& participants() {
  static std::vector<SwitchParticipant> added;
  return added;
}
}  // namespace

void addSwitchParticipant(SwitchParticipant participant) {
  std::vector<SwitchParticipant>& added = participants();
  // A null participant is ignored.
  if (participant && std::find(added.begin(), added.end(), participant) == added.end()) added.push_back(participant);
}

void detail::runSwitchParticipants(const LanguageSwitchStep& step) {
  for (const SwitchParticipant participant : participants()) participant(step);
}

}  // namespace ml
