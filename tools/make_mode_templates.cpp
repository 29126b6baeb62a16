// Writes the schedule template of every mode into the folder given as the
// argument (the installation's Pirol_07/Modi).
//
// Pairings come from the circle method over an even number of places: the
// teams, plus one empty place for an odd number of teams, plus two for the
// two-bye modes. A team drawn against an empty place sits out. With two byes
// there are n + 2 places and n + 1 rounds; in the one round where the two
// empty places meet, every team would play, so one game of it is dropped and
// its two teams sit out a third time: they are the only pair that never meets.
//
// The rounds are put in an order in which no team sits out twice in a row,
// also across the start of the return half, where one exists.
//
// Who shoots first follows an Euler tour of the pass's games (odd-degree teams
// joined to an extra vertex first), so every team shoots first as often as it
// is opponent, give or take one. Games are then placed on lanes round by round
// so that each team's lane counts stay as even as the rounds allow.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "tournament/mode_table.h"
#include "ui/core/line_buffer.h"
#include "ui/core/text.h"

namespace {

struct Game {
  int a = 0;  // team number shooting first, 0 for an empty lane
  int b = 0;
};

struct Round {
  std::vector<Game> lanes;
  std::vector<int> byes;
};

std::vector<Round> Pairings(int teams, int byesPerRound) {
  const int places = teams + (byesPerRound == 2 ? 2 : byesPerRound);
  std::vector<Round> rounds;
  bool dropped = false;
  for (int r = 0; r < places - 1; ++r) {
    std::vector<std::pair<int, int>> pairs;
    pairs.emplace_back(r, places - 1);
    for (int k = 1; k < places / 2; ++k)
      pairs.emplace_back((r + k) % (places - 1), (r - k + places - 1) % (places - 1));
    Round round;
    for (auto [p, q] : pairs) {
      const bool pReal = p < teams, qReal = q < teams;
      if (pReal && qReal) {
        round.lanes.push_back({p + 1, q + 1});
      } else if (pReal) {
        round.byes.push_back(p + 1);
      } else if (qReal) {
        round.byes.push_back(q + 1);
      }
    }
    if (static_cast<int>(round.byes.size()) < byesPerRound) {
      // The round of the two empty places: its last game sits out instead.
      round.byes.push_back(round.lanes.back().a);
      round.byes.push_back(round.lanes.back().b);
      round.lanes.pop_back();
      dropped = true;
    }
    std::sort(round.byes.begin(), round.byes.end());
    rounds.push_back(round);
  }
  if (byesPerRound == 2 && !dropped) std::fprintf(stderr, "two-bye round not found\n");
  return rounds;
}

bool SitsOutInBoth(const Round& x, const Round& y) {
  for (int t : x.byes)
    if (std::find(y.byes.begin(), y.byes.end(), t) != y.byes.end()) return true;
  return false;
}

bool OrderFrom(std::vector<Round>& rounds, std::size_t placed) {
  // The return half starts again with the first round.
  if (placed == rounds.size()) return !SitsOutInBoth(rounds.back(), rounds.front());
  for (std::size_t i = placed; i < rounds.size(); ++i) {
    if (placed > 0 && SitsOutInBoth(rounds[placed - 1], rounds[i])) continue;
    std::swap(rounds[placed], rounds[i]);
    if (OrderFrom(rounds, placed + 1)) return true;
    std::swap(rounds[placed], rounds[i]);
  }
  return false;
}

void AvoidByesInARow(std::vector<Round>& rounds) {
  const std::vector<Round> original = rounds;
  if (!OrderFrom(rounds, 0)) rounds = original;
}

// Orients every game along closed trails of an Euler graph.
void OrientFirstShooters(std::vector<Round>& rounds, int teams) {
  struct Edge {
    int u, v;
    Game* game;  // nullptr for the edges to the extra vertex
    bool used = false;
  };
  std::vector<Edge> edges;
  for (Round& round : rounds)
    for (Game& g : round.lanes) edges.push_back({g.a, g.b, &g});
  const int extra = teams + 1;
  std::vector<int> degree(teams + 2, 0);
  for (const Edge& e : edges) ++degree[e.u], ++degree[e.v];
  for (int t = 1; t <= teams; ++t)
    if (degree[t] % 2 != 0) edges.push_back({t, extra, nullptr});
  std::vector<std::vector<int>> incident(teams + 2);
  for (int i = 0; i < static_cast<int>(edges.size()); ++i) {
    incident[edges[i].u].push_back(i);
    incident[edges[i].v].push_back(i);
  }
  std::vector<std::size_t> next(teams + 2, 0);
  for (int start = 1; start <= extra; ++start) {
    int at = start;
    for (;;) {
      while (next[at] < incident[at].size() && edges[incident[at][next[at]]].used) ++next[at];
      if (next[at] == incident[at].size()) break;  // back where this trail began
      Edge& e = edges[incident[at][next[at]]];
      e.used = true;
      const int to = e.u == at ? e.v : e.u;
      if (e.game != nullptr) *e.game = {at, to};
      at = to;
    }
  }
}

// Places each round's games on the lanes, minimising the sum of squared
// lane counts per team (and of empty-lane counts per lane), one round at a
// time, repeated until no round can be improved.
void PlaceOnLanes(std::vector<Round>& rounds, int teams, int lanes) {
  std::vector<std::vector<int>> count(teams + 1, std::vector<int>(lanes, 0));
  std::vector<int> empty(lanes, 0);
  auto apply = [&](const Round& round, int sign) {
    for (int l = 0; l < lanes; ++l) {
      const Game& g = round.lanes[l];
      if (g.a == 0) {
        empty[l] += sign;
      } else {
        count[g.a][l] += sign;
        count[g.b][l] += sign;
      }
    }
  };
  for (Round& round : rounds) round.lanes.resize(lanes);  // empty lanes get {0, 0}
  auto cost = [&](const std::vector<Game>& order) {
    long long c = 0;
    for (int l = 0; l < lanes; ++l) {
      const Game& g = order[l];
      if (g.a == 0) {
        c += 2LL * empty[l] + 1;
      } else {
        c += 2LL * count[g.a][l] + 1 + 2LL * count[g.b][l] + 1;
      }
    }
    return c;
  };
  auto best = [&](Round& round) {
    std::vector<int> perm(lanes);
    std::iota(perm.begin(), perm.end(), 0);
    const std::vector<Game> games = round.lanes;
    std::vector<Game> order(lanes), chosen = games;
    long long bestCost = cost(games);
    do {
      for (int l = 0; l < lanes; ++l) order[l] = games[perm[l]];
      const long long c = cost(order);
      if (c < bestCost) bestCost = c, chosen = order;
    } while (std::next_permutation(perm.begin(), perm.end()));
    const bool changed = !std::equal(chosen.begin(), chosen.end(), round.lanes.begin(),
                                     [](const Game& x, const Game& y) { return x.a == y.a && x.b == y.b; });
    round.lanes = chosen;
    return changed;
  };
  for (Round& round : rounds) {
    best(round);
    apply(round, +1);
  }
  for (int pass = 0; pass < 100; ++pass) {
    bool changed = false;
    for (Round& round : rounds) {
      apply(round, -1);
      changed = best(round) || changed;
      apply(round, +1);
    }
    if (!changed) break;
  }
}

bool WriteTemplate(const std::vector<Round>& rounds, const std::string& path) {
  pirol::LineBuffer buffer;
  for (std::size_t r = 0; r < rounds.size(); ++r) {
    buffer.AppendText(pirol::Format("%d\n", static_cast<int>(r) + 1));
    for (std::size_t l = 0; l < rounds[r].lanes.size(); ++l) {
      const Game& g = rounds[r].lanes[l];
      buffer.AppendText(pirol::Format("%d\n%d\n%d\n", static_cast<int>(l) + 1, g.a, g.b));
    }
    for (int bye : rounds[r].byes) buffer.AppendText(pirol::Format("%d\n", bye));
  }
  return buffer.SaveToFile(path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
  int failures = 0;
  for (const pirol::ModeRow& row : pirol::ModeTable) {
    std::vector<Round> rounds = Pairings(row.teamCount, row.byesPerRound);
    if (static_cast<int>(rounds.size()) != row.roundsSingle) {
      std::fprintf(stderr, "%s: %zu rounds\n", row.templateName, rounds.size());
      ++failures;
      continue;
    }
    AvoidByesInARow(rounds);
    OrientFirstShooters(rounds, row.teamCount);
    PlaceOnLanes(rounds, row.teamCount, row.laneCount);
    const std::string path = (folder / row.templateName).string();
    if (!WriteTemplate(rounds, path)) ++failures;
    else std::printf("%s\n", path.c_str());
  }
  return failures == 0 ? 0 : 1;
}
