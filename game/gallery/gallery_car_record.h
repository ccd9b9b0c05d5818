#pragma once

#include "engine/core/time.h"
#include "engine/storage/store.h"
#include "vehicle/core/keystash_x.h"

/// One gallery car's keys in the store, read and written at every access. They are never deleted.
class GalleryCarRecord {
public:
    GalleryCarRecord() = default;
    explicit GalleryCarRecord(std::string identifier) : identifier_(std::move(identifier)) {}

    const std::string& Identifier() const { return identifier_; }

    /// The asking price, and later the price paid. 0 until it is drawn.
    float CostPrice() const { return Store::GetFloat(identifier_ + "_price"); }
    void SetCostPrice(float price) { Store::SetFloat(identifier_ + "_price", price); }

    /// Clear until it is drawn.
    Color BodyColor() const { return Zolt_KeystashX::GetColor(identifier_ + "_color", kClear); }
    void SetBodyColor(Color color) { Zolt_KeystashX::SetColor(identifier_ + "_color", color); }

    bool IsOwned() const { return Zolt_KeystashX::GetBool(identifier_ + "_purchased"); }
    void SetIsOwned(bool owned) { Zolt_KeystashX::SetBool(identifier_ + "_purchased", owned); }

    std::string GallerySlotIdentifier() const { return Store::GetString(identifier_ + "_slot"); }
    void SetGallerySlotIdentifier(const std::string& slot) { Store::SetString(identifier_ + "_slot", slot); }

    /// 0 while there is no offer.
    float OfferPrice() const { return Store::GetFloat(identifier_ + "_offer"); }
    void SetOfferPrice(float price) { Store::SetFloat(identifier_ + "_offer", price); }
    bool HasOffer() const { return OfferPrice() > 0; }

    /// On the wall clock, so that it also passes while the game is closed.
    int64_t NextOfferTime() const { return Zolt_KeystashX::GetLong(identifier_ + "_offer_time", WallClock::Now()); }
    void SetNextOfferTime(int64_t ticks) { Zolt_KeystashX::SetLong(identifier_ + "_offer_time", ticks); }

    bool IsSaled() const { return Zolt_KeystashX::GetBool(identifier_ + "_saled"); }
    void SetIsSaled(bool sold) { Zolt_KeystashX::SetBool(identifier_ + "_saled", sold); }

    bool IsOfferIncreased() const { return Zolt_KeystashX::GetBool(identifier_ + "_offerincreased"); }
    void SetIsOfferIncreased(bool increased) { Zolt_KeystashX::SetBool(identifier_ + "_offerincreased", increased); }

    bool IsBargained() const { return Zolt_KeystashX::GetBool(identifier_ + "_bargained"); }
    void SetIsBargained(bool bargained) { Zolt_KeystashX::SetBool(identifier_ + "_bargained", bargained); }

protected:
    std::string identifier_;
};
