/*
 * Shows decal materials on four sides of a car and a glow on its neon part, and remembers each
 * choice as an index into a list. Upgrade goes from a material to its index and records it; Apply
 * goes from a stored index to the material. Decals and neon share Project, which hands a material
 * to a projector, and LastIndexOf, which finds the index.
 */
#include "vehicle/customization/decals.h"

#include "engine/render/decal_projector.h"

namespace {

using Decal = Zolt_VehicleUpgrade_Decal;
using DecalManager = Zolt_VehicleUpgrade_DecalManager;
using NeonManager = Zolt_VehicleUpgrade_NeonManager;

struct Location {
    Ref<Decal> DecalManager::*decal;
    int DecalManager::*index;
    int Zolt_CustomizationLoadout::*stored;
};

// The row number is the location that callers pass, so the order must stay: Upgrade(2, ...) works
// on decalLeft, index_decalLeft and decalIndexLeft.
constexpr std::array<Location, 4> kLocations{{
    {&DecalManager::decalFront, &DecalManager::index_decalFront, &Zolt_CustomizationLoadout::decalIndexFront},
    {&DecalManager::decalBack, &DecalManager::index_decalBack, &Zolt_CustomizationLoadout::decalIndexBack},
    {&DecalManager::decalLeft, &DecalManager::index_decalLeft, &Zolt_CustomizationLoadout::decalIndexLeft},
    {&DecalManager::decalRight, &DecalManager::index_decalRight, &Zolt_CustomizationLoadout::decalIndexRight},
}};

// The projector is the holder's own field, so one found here is kept for later calls. If none is
// found the material is dropped, and the next call searches again.
void Project(Ref<DecalProjector>& projector, const SceneObject& holder, std::shared_ptr<Material> material) {
    if (!projector) projector = holder.GetInChildren<DecalProjector>();
    if (projector) projector->material = std::move(material);
}

// Compares pointers, not contents. The base of a reverse iterator lies one past its element, hence
// the -1: in {A, B, A}, looking for A gives 3 - 1 = 2. With no match, or an empty list, it gives 0
// - 1 = -1, which callers store as an index, so kNoItem has to agree with it.
int LastIndexOf(const std::shared_ptr<Material>& material, const std::vector<std::shared_ptr<Material>>& list) {
    return static_cast<int>(std::find(list.rbegin(), list.rend(), material).base() - list.begin()) - 1;
}

void Show(Ref<Decal> decal, const std::shared_ptr<Material>& material) {
    if (!decal) return;
    // Activated first, as the search in Project does not ask for inactive objects.
    decal->Owner().SetActive(true);
    decal->SetDecal(material);
}

}  // namespace

void Decal::SetDecal(std::shared_ptr<Material> material) { Project(decalRenderer, Owner(), std::move(material)); }

void Decal::Describe(TypeBuilder<Decal>& type) {
    type.Base<Zolt_Component>().Field("decalRenderer", &Decal::decalRenderer);
}

void DecalManager::Apply(const Zolt_CustomizationLoadout& loadout) {
    // Hides all four first, so a side with nothing stored does not keep showing its earlier
    // picture.
    DisableAll();
    for (const Location& place : kLocations) {
        // With three decals, a stored 5 is not in the list: the side becomes none, and the
        // subscript below is not reached.
        const int index = this->*place.index = ListedOrNone(loadout.*place.stored, decals);
        if (index != kNoItem) Show(this->*place.decal, decals[index]);
    }
}

void DecalManager::WriteInto(Zolt_CustomizationLoadout& loadout) {
    for (const Location& place : kLocations) loadout.*place.stored = this->*place.index;
}

void DecalManager::Upgrade(int location, const std::shared_ptr<Material>& material) {
    UpgradeWithoutSave(location, material);
    Record();
}

void DecalManager::UpgradeWithoutSave(int location, const std::shared_ptr<Material>& material) {
    // Guards the subscripts below: only 0 to 3 get past.
    if (ListedOrNone(location, kLocations) == kNoItem) return;
    Show(this->*kLocations[location].decal, material);
    this->*kLocations[location].index = FindMaterialIndex(material);
}

int DecalManager::FindMaterialIndex(const std::shared_ptr<Material>& material) const {
    return LastIndexOf(material, decals);
}

// The indices stay as they are, so WriteInto still gives the chosen decals after a DisableAll.
// Without a decal_Null the material stays too, and only the active state changes.
void DecalManager::Blank(bool active) {
    for (const Location& place : kLocations) {
        const Ref<Decal> decal = this->*place.decal;
        if (!decal) continue;
        if (decal_Null) decal->SetDecal(decal_Null);
        decal->Owner().SetActive(active);
    }
}

void DecalManager::Describe(TypeBuilder<DecalManager>& type) {
    using Self = DecalManager;
    type.Base<Zolt_UpgradeComponent>()
        .Field("decalFront", &Self::decalFront)
        .Field("decalBack", &Self::decalBack)
        .Field("decalLeft", &Self::decalLeft)
        .Field("decalRight", &Self::decalRight)
        .State("index_decalFront", &Self::index_decalFront)
        .State("index_decalBack", &Self::index_decalBack)
        .State("index_decalLeft", &Self::index_decalLeft)
        .State("index_decalRight", &Self::index_decalRight)
        .Field("decals", &Self::decals)
        .Field("decal_Null", &Self::decal_Null);
}

void Zolt_VehicleUpgrade_Neon::SetNeonMaterial(std::shared_ptr<Material> material) {
    Project(neonRenderer, Owner(), std::move(material));
}

void Zolt_VehicleUpgrade_Neon::Describe(TypeBuilder<Zolt_VehicleUpgrade_Neon>& type) {
    type.Base<Zolt_Component>().Field("neonRenderer", &Zolt_VehicleUpgrade_Neon::neonRenderer);
}

void NeonManager::Apply(const Zolt_CustomizationLoadout& loadout) {
    // Takes the earlier glow off; if none is chosen, nothing else is done to the neon part.
    Neon()->SetNeonMaterial(neon_Null);
    index = ListedOrNone(loadout.neonIndex, neons);
    if (index != kNoItem) Show(neons[index], true);
}

void NeonManager::Show(const std::shared_ptr<Material>& material, bool active) {
    Neon()->Owner().SetActive(active);
    Neon()->SetNeonMaterial(material);
}

void NeonManager::Upgrade(const std::shared_ptr<Material>& material) {
    UpgradeWithoutSave(material);
    Record();
}

void NeonManager::UpgradeWithoutSave(const std::shared_ptr<Material>& material) {
    Show(material, true);
    index = FindMaterialIndex(material);
}

int NeonManager::FindMaterialIndex(const std::shared_ptr<Material>& material) const {
    return LastIndexOf(material, neons);
}

void NeonManager::Restore() {
    // DisableAll leaves the index alone, so without this WriteInto would go on giving the old
    // glow.
    index = kNoItem;
    if (neon_Null) DisableAll();
}

void NeonManager::Describe(TypeBuilder<NeonManager>& type) {
    type.Base<Zolt_UpgradeComponent>()
        .Property("Neon", &NeonManager::Neon)
        .State("index", &NeonManager::index)
        .Field("neons", &NeonManager::neons)
        .Field("neon_Null", &NeonManager::neon_Null);
}
