#pragma once

#include <string>

namespace engine {
class Node;
}

/// The rows of the game service's lists, in the game's look.
namespace service_rows {

/// An achievement: a lit mark, its name and its line when earned; a hollow mark and the name, quiet, when not.
void AchievementRow(engine::Node& rows, const std::string& name, const std::string& title, const std::string& line,
                    bool earned);
/// A score of a board: its rank, the points and the day it was made.
void ScoreRow(engine::Node& rows, int rank, const std::string& points, const std::string& day);
/// What an empty board says.
void NoScoreRow(engine::Node& rows, const std::string& words);

} // namespace service_rows
