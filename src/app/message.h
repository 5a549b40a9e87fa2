// A message of the hub: a name, an optional body and a type text that the game never sets.
// One is made for every send and handed to its receivers for the duration of the delivery.
#pragma once

#include <any>
#include <string>
#include <utility>

class IMessage {
 public:
  virtual ~IMessage() = default;

  virtual const std::string& Name() const = 0;
  // Any object or none; what each message name carries is listed in noti_const.h.
  virtual const std::any& Body() const = 0;
  virtual const std::string& Type() const = 0;

  // The body as a T, or null when there is none or it holds another type (an int32_t body
  // read as a float is null, not converted). Transient: valid while the message is delivered.
  template <typename T>
  const T* BodyAs() const {
    return std::any_cast<T>(&Body());
  }
};

class Message final : public IMessage {
 public:
  explicit Message(std::string name, std::any body = {}, std::string type = {})
      : name_(std::move(name)), body_(std::move(body)), type_(std::move(type)) {}

  const std::string& Name() const override { return name_; }
  const std::any& Body() const override { return body_; }
  const std::string& Type() const override { return type_; }

 private:
  std::string name_;
  std::any body_;
  std::string type_;
};
