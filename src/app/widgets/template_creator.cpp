/*
 * Creates every template in its list, in order, at each call of Create.
 */
#include "app/widgets/template_creator.h"

namespace redoubt {

REGISTER_COMPONENT(TemplateCreator);

void TemplateCreator::Create() const {
    for (const Template<>& source : _templates) source.Create();
}

void TemplateCreator::Describe(Fields& fields) {
    FIELDS(_templates);
}

}  // namespace redoubt
