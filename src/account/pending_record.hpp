#pragma once

#include <optional>
#include <string>

#include "account/connection.hpp"
#include "account/enciphered_store.hpp"

namespace orlimar {

// Changes that the server has yet to hear of, as an enciphered text among the preferences. A replay delivers them
// exactly once, whenever the app is killed: the batch in flight is on disk with its change id before it is sent, and
// leaves the record in the same write that forgets the id.
class PendingRecord : public Tracked {
 public:
  PendingRecord(const StageObject& owner, std::string key);
  virtual ~PendingRecord() = default;

  // Sends batch after batch until the record is empty or one is refused. Nothing happens while a batch is in flight.
  void Replay();

 protected:
  // Empty when nothing is pending. A record that cannot be read is logged and dropped.
  std::string Read();
  void Write(const std::string& plain);

  // A wrong passphrase now and then deciphers to nonsense, which the server would refuse for ever.
  virtual bool IsSound(const std::string& plain) const = 0;
  // What to send next of a record; empty for nothing.
  virtual std::string NextBatch(const std::string& plain) const = 0;
  virtual std::string Without(const std::string& plain, const std::string& batch) const = 0;
  virtual void Send(const std::string& changeId, const std::string& batch, OnOutcome<backend::Done> done) = 0;
  // After a batch has left the record.
  virtual void Delivered() {}

  const StageObject& owner;

 private:
  struct Shipment {
    std::string changeId;
    std::string playerId;
    std::string batch;
  };

  // Nothing for a value that cannot be deciphered.
  std::optional<std::string> Decipher(const std::string& from) const;
  void ForgetShipment();
  std::optional<Shipment> StoredShipment();
  std::optional<Shipment> NewShipment();
  void Answered(const Shipment& shipment, const Outcome<backend::Done>& outcome);
  void Settle(const Shipment& shipment);

  EncipheredStore store;
  std::string key;
  std::string shipmentKey;
  std::string awaitedChangeId;
};

}  // namespace orlimar
