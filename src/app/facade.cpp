/*
 * Forwards command calls to the shared controller and keeps the name-to-handle map behind the
 * manager templates in the header. AddManager asks FindManager first, takes its host from
 * ManagerObject, then calls Register before attaching the component. The map owns nothing, so an
 * entry can outlast its manager.
 */
#include "app/facade.h"

#include "app/message.h"
#include "runtime/core/app.h"
#include "runtime/core/scene.h"
#include "runtime/log/debug.h"

void Facade::RegisterCommand(std::string_view commandName, CommandFactory create) {
  Controller::Instance().RegisterCommand(commandName, std::move(create));
}

void Facade::RemoveCommand(std::string_view commandName) { Controller::Instance().RemoveCommand(commandName); }

bool Facade::HasCommand(std::string_view commandName) const {
  return Controller::Instance().HasCommand(commandName);
}

void Facade::SendMessageCommand(std::string_view message, std::any body) {
  Controller::Instance().ExecuteCommand(Message(std::string(message), std::move(body)));
}

// A missing name and a dead handle both give null, so AddManager builds a new manager in either
// case.
rt::Component* Facade::FindManager(std::string_view typeName) const {
  auto found = m_Managers.find(typeName);
  return found != m_Managers.end() ? found->second.Get() : nullptr;
}

// Overwrites, because a dead entry may still hold the name and a plain insert would keep it.
void Facade::Register(std::string_view typeName, rt::Component& manager) {
  m_Managers.insert_or_assign(std::string(typeName), rt::Ref<rt::Component>(manager));
}

void Facade::RemoveManager(std::string_view typeName) {
  auto found = m_Managers.find(typeName);
  if (found == m_Managers.end()) return;
  rt::Component* manager = found->second.Get();
  // Erased before Destroy, so the name is free at once although the component lasts until the
  // frame ends.
  m_Managers.erase(found);
  if (manager != nullptr) rt::Destroy(manager);
}

rt::GameObject* Facade::ManagerObject() {
  rt::App* app = rt::App::TryCurrent();
  if (app == nullptr) {
    rt::Debug::LogError("Facade.AddManager: no running App to hold \"GameManager\"");
    return nullptr;
  }
  rt::Scene& scene = app->scene();
  rt::GameObject* host = scene.Find(MANAGER_OBJECT);
  // One that is being destroyed would take the new manager with it at the end of the frame.
  if (host == nullptr || host->IsDestroying()) host = &scene.CreateObject(std::string(MANAGER_OBJECT));
  return host;
}
