// The shop templates' own components by type name ("LoginRewardManager", "LoginRewardItem"),
// registered in the shared component registry before a shop page loads its template.
#pragma once

namespace rt {
class ComponentRegistry;
}

void RegisterShopComponents(rt::ComponentRegistry& registry);
