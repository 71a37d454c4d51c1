/*
 * Turns a desc into calls on the main character: the desc's record supplies the item, animation
 * and highlight names, and the track is looked up by the record's short animation name.
 */
#include "world/stuffs/WorldStuffsOnPerson.h"

#include <stdexcept>

namespace tapcast::world {

// Never returns null: a desc without a person record throws before the character is touched.
const WorldPersonStuffAsset& WorldStuffsOnPerson::Record(const shell::WorldStuffDesc& desc) const {
    const WorldPersonStuffAsset* record = _worldAssets->FindPersonStuff(desc);
    if (record == nullptr) throw std::invalid_argument("stuff " + desc.ToString() + " is not for person");
    return *record;
}

void WorldStuffsOnPerson::Show(const shell::WorldStuffDesc& desc, bool withAnim) {
    const WorldPersonStuffAsset& record = Record(desc);
    // The immediate path needs only the item, so no track is looked up.
    if (!withAnim) {
        _person->ShowStuffWithoutAnim(record.SpineItem);
        return;
    }
    _person->PlayStuffShow(desc.Id, record.SpineItem, _tracks.Get(record.SpineAnimShortName),
                           record.AppearAnimName, record.SwitchGoName);
}

void WorldStuffsOnPerson::Hide(const shell::WorldStuffDesc& desc, bool withAnim) {
    const WorldPersonStuffAsset& record = Record(desc);
    if (!withAnim) {
        _person->HideStuffWithoutAnim(record.SpineItem);
        return;
    }
    _person->PlayStuffHide(desc.Id, record.SpineItem, _tracks.Get(record.SpineAnimShortName),
                           record.DisappearAnimName, record.SwitchGoName);
}

}  // namespace tapcast::world
