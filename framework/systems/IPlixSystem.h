#pragma once
// The system interfaces. A system implements any of IPlixInitSystem, IPlixRunSystem and
// IPlixResumePauseSystem (they share IPlixSystem as a virtual base, so a system is one
// IPlixSystem however many it implements). Pool fields (plix::Pool) register themselves
// with their system at construction; the injector binds them before anything runs.

#include <vector>

namespace plix {

class PlixSignalsContext;

// The data handed to every Init; the game passes its game context.
class IPlixSystemsInitData {
public:
    virtual ~IPlixSystemsInitData() = default;
};

class IPlixSystem {
public:
    // One pool field of the system: where it is and how to fill it from the signals context.
    struct PoolFieldBinding {
        void* Field;
        void (*Bind)(void* field, PlixSignalsContext& signals);
    };

    virtual ~IPlixSystem() = default;
    IPlixSystem(const IPlixSystem&) = delete;
    IPlixSystem& operator=(const IPlixSystem&) = delete;

    // Every registered pool field, base-class fields first (they are constructed first).
    const std::vector<PoolFieldBinding>& PoolFields() const { return _poolFields; }

protected:
    IPlixSystem() = default;

    // For a static pool field, which has no owning object: call from the constructor.
    template <class TPool>
    void RegisterStaticPool(TPool& field) {
        field.RegisterIn(*this);
    }

private:
    template <class, class...>
    friend class Pool;

    void RegisterPoolField(void* field, void (*bind)(void*, PlixSignalsContext&)) {
        _poolFields.push_back(PoolFieldBinding{field, bind});
    }

    std::vector<PoolFieldBinding> _poolFields;
};

class IPlixInitSystem : public virtual IPlixSystem {
public:
    virtual void Init(IPlixSystemsInitData& initData) = 0;
};

class IPlixRunSystem : public virtual IPlixSystem {
public:
    virtual void Run() = 0;
};

class IPlixResumePauseSystem : public virtual IPlixSystem {
public:
    virtual void Resume() = 0;
    virtual void Pause() = 0;
};

}  // namespace plix
