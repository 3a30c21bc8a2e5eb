#pragma once

#include <string>
#include <vector>

namespace orlimar {

// What the app asks of the desktop around its window. Main loop only.
class Desktop {
 public:
  virtual ~Desktop() = default;
  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  // Does nothing where no device can vibrate.
  virtual void Vibrate(float seconds) = 0;
  virtual void KeepScreenOn(bool on) = 0;
  // Hands the address to the browser, with no shell between. The caller has checked it.
  virtual bool OpenUrl(const std::string& url) = 0;
};

// The desktop of a run without a window: it remembers what it was asked.
class HeadlessDesktop final : public Desktop {
 public:
  std::string Clipboard() const override { return clipboard; }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  void Vibrate(float) override { ++vibrations; }
  void KeepScreenOn(bool on) override { screenKeptOn = on; }
  bool OpenUrl(const std::string& url) override {
    openedUrls.push_back(url);
    return true;
  }

  std::string clipboard;
  int vibrations = 0;
  bool screenKeptOn = false;
  std::vector<std::string> openedUrls;
};

}  // namespace orlimar
