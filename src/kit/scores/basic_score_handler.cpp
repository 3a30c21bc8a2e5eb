/*
 * Lays out four labels on a plate and keeps pointers to them, so that SetScores can rewrite the
 * row in place.
 */
#include "kit/scores/basic_score_handler.hpp"

#include "services/language/caption.hpp"

namespace orlimar {

BasicScoreHandler::BasicScoreHandler(Node& parent, std::string name, const PlateStyle& look, const TextStyle& text)
    : Plate(parent, std::move(name), look) {
  // The centres fall at -240, -80, 80 and 240. Each label is 144 wide in a column of 160, which
  // leaves 16 between neighbours.
  for (int column = 0; column < kScoreColumns; ++column) {
    const Placement where = At(ScoreColumnX(column), 0, kScoreColumnWidth - 16, kSize.y);
    scores[column] = &LocalDigits(AddLabel(*this, "score", where, text));
  }
}

void BasicScoreHandler::SetScores(std::string client, std::string top, std::string left, std::string right) {
  // This order decides which column each seat's score lands in.
  std::array texts{std::move(client), std::move(top), std::move(left), std::move(right)};
  for (int column = 0; column < kScoreColumns; ++column) scores[column]->SetText(std::move(texts[column]));
}

}  // namespace orlimar
