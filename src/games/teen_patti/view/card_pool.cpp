/*
 * Places and moves the cards of one seat through queue, reveal, showdown and clearing. Cards enter
 * small, RevealSingleCardFromQueue brings them to the pivot and lists them in RevealedCards, and
 * the later steps lay them out in the order of that list. The pools of the other seats are tilted
 * at rest and straightened for the showdown, while the person's has no pose and stays where it is.
 */
#include "games/teen_patti/view/card_pool.hpp"

#include "rules/teen_patti/stakes.hpp"

namespace orlimar::teen_patti {
namespace {

struct Pose {
  float restingTilt;
  Vec2 showdownPosition;
};

// From seat 1 on.
constexpr std::array<Pose, kSeatCount - 1> kPoses{
    {{-45, {-200, 128}}, {-132, {-424, 0}}, {132, {424, 0}}, {56, {297, 128}}}};

constexpr float kHolderScale = 1.2f;
constexpr float kPersonScale = 0.72f;
constexpr float kPersonSpacing = 54;
constexpr float kArrivingScale = 0.25f;
constexpr float kQueuedScale = 0.2f;
constexpr float kSettleSeconds = 0.35f;
constexpr int kMostTilt = 2;
constexpr float kClearSeconds = 0.25f;
constexpr Vec2 kClearShift{0, 2.25f};

// Null for the person and for a number past the last seat, which the callers take as nothing to
// move.
const Pose* PoseOf(int seat) { return seat > kPerson && seat < kSeatCount ? &kPoses[seat - 1] : nullptr; }

constexpr float SpacingAt(float scale) {
  return TeenPattieCardPool::kShownSpacing * scale / TeenPattieCardPool::kShownScale;
}

// The point of a pool that moves by `shift` when the pool goes from its rest to its showdown pose.
Vec2 PivotFor(const Pose& pose, Vec2 shift) {
  // With R as the tilt and s as the showdown position, a point p lies at R p at rest and at p + s
  // in the showdown. The difference, (I - R) p + s, is the straightening transform, and its
  // inverse applied to the shift gives p. A tilt of zero would have no inverse, so each pose needs
  // a real one.
  const Affine tilt = Affine::Of({0, 0}, pose.restingTilt, {1, 1});
  const Affine straightening{Vec2(1, 0) - tilt.xAxis, Vec2(0, 1) - tilt.yAxis, pose.showdownPosition};
  return straightening.Inverse().Apply(shift);
}

}  // namespace

void TeenPattieCardPool::AddTeenPattiCardsInPool(const Cards& cards) {
  for (Card card : cards) AddPlayerCardInPool(card, true);
}

void TeenPattieCardPool::AddPlayerCardInPool(Card card, bool addInQueue) {
  CardVisual& view = QueueCard(card);
  if (!addInQueue) CardsInQueue.pop_back();
  view.AddComponent<TeenPattieCardVisual>(view);
  // Subtracting the pool's rotation cancels it: with the pool at -45 the card gets 43 to 47
  // degrees and ends at most 2 off upright.
  view.SetRotation(static_cast<float>(GetRandom().Range(-kMostTilt, kMostTilt + 1)) - node.Rotation());
  view.SetScale(kArrivingScale);
  view.ZoomTo(kQueuedScale, kSettleSeconds);
}

void TeenPattieCardPool::RevealSingleCardFromQueue(int index) {
  if (index >= std::ssize(CardsInQueue)) return;
  CardVisual& view = *CardsInQueue.at(index);
  view.SetRotation(-node.CanvasRotation());
  view.SetScale(kQueuedScale);
  view.ZoomTo(CardScaling, revealDuration);
  view.GlideTo(pivot, revealDuration);
  RevealedCards.emplace_back(view);
}

void TeenPattieCardPool::ShowdownCards(int pIndex, const Callback& callback) {
  if (const Pose* pose = PoseOf(pIndex)) {
    node.SetPosition(pose->showdownPosition);
    node.SetRotation(0);
  }
  if (callback) callback();
}

void TeenPattieCardPool::ResetCardPoolObject(int pIndex) {
  if (const Pose* pose = PoseOf(pIndex)) {
    node.SetPosition({0, 0});
    node.SetRotation(pose->restingTilt);
  }
}

void TeenPattieCardPool::SpreadForShowdown(float seconds) {
  // Three cards land one spacing left of the pivot, on it, and one spacing right.
  Vec2 place = pivot - Vec2(kShownSpacing, 0);
  for (const auto& view : RevealedCards) {
    // A glide still running from the reveal would carry the card back to the pivot.
    view->StopGliding();
    view->SetRotation(0);
    view->SetPosition(place);
    view->ZoomTo(kShownScale, seconds);
    place.x += kShownSpacing;
  }
}

void TeenPattieCardPool::ResizeCards(float scale, float seconds) {
  Vec2 place = pivot - Vec2(SpacingAt(scale), 0);
  for (const auto& view : RevealedCards) {
    view->GlideTo(place, seconds);
    view->ZoomTo(scale, seconds);
    place.x += SpacingAt(scale);
  }
}

void TeenPattieCardPool::ChangeCardScale() {
  for (const auto& view : RevealedCards) {
    view->TiltTo(0, kSpreadSeconds);
    view->ZoomTo(kShownScale, 2 * kSpreadSeconds);
  }
}

void TeenPattieCardPool::EnableOverlay() {
  for (const auto& view : RevealedCards) view->GetComponent<TeenPattieCardVisual>()->SetDisabledCardOverlay(true);
}

Routine TeenPattieCardPool::Clear(Callback finishCallback) {
  for (const auto& view : RevealedCards) view->GlideTo(view->Position() + kClearShift, kClearSeconds);
  for (const auto& [card, view] : instantiatedCards) view->ZoomTo(0, kClearSeconds);
  co_await ResetAnimations(std::move(finishCallback), kClearSeconds);
}

TeenPattieCardPool& AddCardPool(Node& parent, int seat, Vec2 resting, Vec2 shown) {
  Node& holder = parent.AddChild("cards_" + std::to_string(seat));
  holder.SetScale(kHolderScale);
  auto& pool = holder.AddChild("pool").AddComponent<TeenPattieCardPool>();
  const Pose* pose = PoseOf(seat);
  pool.CardScaling = pose ? TeenPattieCardPool::kRestingScale : kPersonScale;
  pool.CardSpacing = pose ? SpacingAt(pool.CardScaling) : kPersonSpacing;
  // The shift is divided by the holder's scale to get holder units: 120 outside is 100 inside.
  if (pose) pool.pivot = PivotFor(*pose, (shown - resting) / kHolderScale);
  pool.ResetCardPoolObject(seat);
  // Read after the pool has its tilt, because the tilt moves the pivot.
  holder.SetPosition(resting - pool.GetPivotPosition());
  return pool;
}

}  // namespace orlimar::teen_patti
