// Lets a test look at the window while a message box is up, then hands the
// box on to the scripted one.
#pragma once

#include <functional>

#include "ui/core/dialogs.h"

namespace pirol {

class PeekingMessageBox : public MessageBoxService {
 public:
  explicit PeekingMessageBox(MessageBoxService* next) : next_(next), previous_(SetMessageBoxService(this)) {}
  ~PeekingMessageBox() override { SetMessageBoxService(previous_); }
  MessageAnswer Show(const MessageBoxRequest& request) override {
    if (peek) peek(request);
    return next_->Show(request);
  }
  std::function<void(const MessageBoxRequest&)> peek;

 private:
  MessageBoxService* next_;
  MessageBoxService* previous_;
};

}  // namespace pirol
