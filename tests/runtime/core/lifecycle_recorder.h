// A component that writes each lifecycle call into a shared journal, for order checks.
#pragma once

#include "runtime/core/game_object.h"

#include <string>
#include <vector>

namespace rt::testing {

using Journal = std::vector<std::string>;

// Does not own the journal, which must stay alive until the last OnDestroy is written. Several
// recorders can share one journal and are told apart by their labels.
class LifecycleRecorder : public ComponentOf<LifecycleRecorder> {
 public:
  LifecycleRecorder(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // Label "a" and event "Start" give "a.Start"; the journal pointer must not be null here.
  void Note(const char* event) { journal_->push_back(label_ + "." + event); }
  Journal* journal_;
  std::string label_;
};

}  // namespace rt::testing
