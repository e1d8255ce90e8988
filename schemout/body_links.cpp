// The functions of a link class: the end readers, the delete-constraint
// runner, the setters of the two ends, link creation and deletion, and the
// clean-up its destructor calls.
#include "body_class.h"

namespace schemout {

void emitLinkFunctions(BodyClass& b, const std::string& link, const std::string& source, const std::string& target) {
  TextPrinter& p = b.p;
  const ScopedValue src = splitScopedValue(source);
  const ScopedValue tgt = splitScopedValue(target);
  const char* l = link.c_str();
  const char* sc = src.className.c_str();
  const char* sm = src.member.c_str();
  const char* tc = tgt.className.c_str();
  const char* tm = tgt.member.c_str();
  p.print("%s *_getsrc_%s(%s *const link) {\n  return (%s*)link->_get_adSource();\n};\n\n", sc, l, l, sc);
  p.print("%s *_gettgt_%s(%s *const link) {\n  return (%s*)link->_get_adTarget();\n};\n\n", tc, l, l, tc);
  p.print("void %s::adRunDeleteConstraints(ADObject *source, ADObject *target) {\n", l);
  if (b.carries("adDeleteConstraint"))
    for (const std::string& m : commaPieces(b.value("adDeleteConstraint")))
      p.print("  constraintErrorCount += %s(source, target, \"%s\");\n", m.c_str(), l);
  printLinkEndCheck(p, src, true, "delete", "source");
  printLinkEndCheck(p, tgt, false, "delete", "target");
  p.print("  return;\n");
  p.print("}\n\n");
  // A new source without a collector has no plasma to join.
  p.print("void %s::_set_adSource(ADObject *const value) {\n  if ( this->adSource.isValid() ) {\n"
          "     RVCollectorClass *coll = getCollector();\n     if (coll) coll->removeFromPlasma(this);\n  }\n"
          "  this->assign_adSource(value);\n  if (value) {\n     %s *newVal = (%s*)value->materialize();\n"
          "     _setrel_%s_%s(newVal,this);\n     RVCollectorClass *newColl = newVal->getCollector();\n"
          "     if (newColl) newColl->addToPlasma(this);\n  }\n}\n\n",
          l, sc, sc, sc, sm);
  p.print("void %s::_set_adTarget(ADObject *const value) {\n  this->assign_adTarget(value);\n  if (value) {\n"
          "     %s *newVal = (%s*)value->materialize(NULL,VersionChangeTypeNoneVal);\n     _setrel_%s_%s(newVal,this);\n"
          "  }\n}\n\n",
          l, tc, tc, tc, tm);
  p.print("ADLink *_setrel_%s(%s *const source, %s *const target) {\n  ADLink *link = ADLink::_create(\"%s\",source->findController());\n"
          "  link->_set_adSource(source);\n  link->_set_adTarget(target);\n  return link;\n}\n\n",
          l, sc, tc, l);
  p.print("void _delrel_%s(%s *const link) {\n  delete (%s *) link->materialize();\n};\n\n", l, l, l);
  p.print("void %s::cleanup() {\n", l);
  p.print("  if(constraintChangeLog)\n");
  p.print("    constraintChangeLog ->logDelete(this->_get_adSource(), this->_get_adTarget(), &adSource, &adTarget,\n");
  p.print("                                    %s::adRunDeleteConstraints);\n", l);
  p.print("  ADObject *oldSource = this->_get_adSource();\n");
  p.print("  ADObject *oldTarget = this->_get_adTarget();\n");
  p.print("  adSource.clear();\n");
  p.print("  adTarget.clear();\n");
  p.print("  cascadeDelete (oldSource, \"%s\", oldTarget, \"%s\");\n", sm, tm);
  p.print("  _delrel_%s_%s((%s*)oldSource, this);\n", sc, sm, sc);
  p.print("  _delrel_%s_%s((%s*)oldTarget, this);\n", tc, tm, tc);
  p.print("};\n\n");
}

}  // namespace schemout
