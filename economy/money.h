#pragma once

#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "engine/core/type_builder.h"

/// Anything with a price that can be bought once.
class IPurchasableItem {
public:
    virtual ~IPurchasableItem() = default;

    virtual float Price() const = 0;
    virtual bool IsPurchased() const = 0;
    /// It has been paid for: record that, and show it.
    virtual void OnPurchased() = 0;
};

/// The player's wallet. It has no bounds and may hold fractions. Only `Save` and `TryPurchase` write it to the store.
class Money {
public:
    /// Raised by every `Set`, even if the amount stays the same.
    static inline PerRun<Event<>> OnChange;
    static inline PerRun<Event<>> OnLoad;
    static inline PerRun<Event<>> OnSave;

    static float Amount() { return *amount_; }
    static void Set(float amount);
    static void Add(float amount) { Set(Amount() + amount); }

    static void Load();
    static void Save();

    /// With too little money nothing changes. It does not ask whether the item is owned already.
    static bool TryPurchase(IPurchasableItem& item);

    static void Describe(TypeBuilder<Money>& type);

private:
    static inline PerRun<float> amount_;
};

/// An amount as the player reads it: "12,500$".
std::string MoneyText(double amount);
