#include "account/pending_record.hpp"

#include "account/crypto_engine.hpp"
#include "base/text.hpp"
#include "platform/device/preferences.hpp"

namespace orlimar {
namespace {

constexpr char kSeparator = '\n';

// After any other error the server is known not to have applied the change.
bool LeavesDoubt(const backend::Error& error) {
  return error.code == backend::ErrorCode::kNotAuthenticated || error.code == backend::ErrorCode::kUnreachable;
}

}  // namespace

PendingRecord::PendingRecord(const StageObject& owner, std::string recordKey)
    : owner(owner), store(owner), key(std::move(recordKey)), shipmentKey(key + "_IN_FLIGHT") {}

void PendingRecord::Replay() {
  const auto& client = owner.Use<BackendClient>();
  if (!client.IsLoggedIn()) return;

  std::optional<Shipment> shipment = StoredShipment();
  if (shipment && shipment->playerId != client.PlayerId()) {
    // It has reached that player's account, or waits in the client's journal for their next login.
    Settle(*shipment);
    shipment.reset();
  }
  if (!shipment) shipment = NewShipment();
  if (!shipment || shipment->changeId == awaitedChangeId || !store.preferences.Flush()) return;

  awaitedChangeId = shipment->changeId;
  Send(shipment->changeId, shipment->batch,
       Guard([this, sent = *shipment](const auto& outcome) { Answered(sent, outcome); }));
}

std::string PendingRecord::Read() {
  if (const auto plain = Decipher(key); plain && (plain->empty() || IsSound(*plain))) return *plain;
  LogError("{} cannot be read, and starts anew", key);
  store.preferences.DeleteKey(key);
  // A batch in flight was cut from the lost record, and must not be taken out of the new one.
  ForgetShipment();
  return {};
}

void PendingRecord::Write(const std::string& plain) {
  if (plain.empty()) return store.preferences.DeleteKey(key);
  store.Write(key, plain);
}

std::optional<std::string> PendingRecord::Decipher(const std::string& from) const {
  if (store.preferences.GetString(from).empty()) return "";
  try {
    return store.Read(from);
  } catch (const CipherError&) {
    return std::nullopt;
  }
}

void PendingRecord::ForgetShipment() {
  store.preferences.DeleteKey(shipmentKey);
  awaitedChangeId.clear();
}

std::optional<PendingRecord::Shipment> PendingRecord::StoredShipment() {
  const auto fields = Split(Decipher(shipmentKey).value_or(""), kSeparator);
  if (fields.size() != 3) return std::nullopt;
  return Shipment{fields[0], fields[1], fields[2]};
}

std::optional<PendingRecord::Shipment> PendingRecord::NewShipment() {
  const std::string batch = NextBatch(Read());
  if (batch.empty()) return std::nullopt;
  auto& client = owner.Use<BackendClient>();
  Shipment shipment{client.NewChangeId(), client.PlayerId(), batch};
  store.Write(shipmentKey, shipment.changeId + kSeparator + shipment.playerId + kSeparator + batch);
  return shipment;
}

void PendingRecord::Answered(const Shipment& shipment, const Outcome<backend::Done>& outcome) {
  if (shipment.changeId != awaitedChangeId) return;
  awaitedChangeId.clear();
  if (outcome) {
    LogDebug("The replay of {} succeeded", key);
  } else if (outcome.Error().code == backend::ErrorCode::kExpired) {
    // It may have gone to the server, which may hold it already: under a new id it would count twice. Its balance is
    // read again instead.
    LogWarning(
        "A batch of {} that may have reached the server is too old to be sent again: it is taken out of the "
        "record unconfirmed, and the app's value is evened out with the server's",
        key);
  } else {
    LogDebug("The replay of {} failed with error {}", key, static_cast<int>(outcome.Error().code));
    if (!LeavesDoubt(outcome.Error())) ForgetShipment();
    return;
  }
  Settle(shipment);
  Replay();
  Delivered();
}

void PendingRecord::Settle(const Shipment& shipment) {
  Write(Without(Read(), shipment.batch));
  ForgetShipment();
}

}  // namespace orlimar
