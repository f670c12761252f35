/*
 * The modifier is set before the term and checks for a touch screen when it runs; a term without a
 * keyboard entry keeps its text.
 */
#include "core/hints/KeyWording.h"

#include "platform/services/Device.h"
#include "platform/ui/Text.h"

namespace dunkora {

void SetInstruction(Text& label, std::string_view term) {
    label.SetModifier([forKeys = Term{std::string(term) + " (KEYS)"}](std::string& text) {
        if (!Use<Device>().HasTouchScreen() && Localization::Has(forKeys)) text = Localization::Translate(forKeys);
    });
    label.SetTerm(Term{term});
}

}  // namespace dunkora
