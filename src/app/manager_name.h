// The registry names of the long-lived services, and the order start-up registers them in:
// "GameManager" comes last, so that its creation finds the others already there.
#pragma once

#include <array>
#include <string_view>

struct ManagerName {
  static constexpr std::string_view CoroutineManager = "CoroutineManager";    // routine runner
  static constexpr std::string_view SDKManager = "SDKManager";                // platform bridge
  static constexpr std::string_view DataManager = "DataManager";              // "Config/ItemConfig"
  static constexpr std::string_view SoundManager = "SoundManager";            // music and effects
  static constexpr std::string_view ObjectPoolManager = "ObjectPoolManager";  // named object pools
  static constexpr std::string_view GameManager = "GameManager";              // start-up manager

  static constexpr std::array<std::string_view, 6> RegistrationOrder = {
      CoroutineManager, SDKManager, DataManager, SoundManager, ObjectPoolManager, GameManager};
};
