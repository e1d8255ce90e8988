// The functions of a link class: the end readers, the delete-constraint
// runner, the setters of the two ends, link creation and deletion, and the
// clean-up its destructor calls.
#include "body_class.h"
#include "modifier_vocabulary.h"

namespace schemout {

// Writes the link class's functions into body.out. Source and target are each split into a class
// name and a member name, and those two parts make up generated names such as
// _setrel_<class>_<member>.
void emitLinkFunctions(BodyClass& body, const std::string& link, const std::string& source, const std::string& target) {
  TextPrinter& out = body.out;
  const ScopedValue src = splitScopedValue(source);
  const ScopedValue tgt = splitScopedValue(target);
  const char* l = link.c_str();
  const char* sc = src.className.c_str();
  const char* sm = src.member.c_str();
  const char* tc = tgt.className.c_str();
  const char* tm = tgt.member.c_str();
  // The two readers are free functions named after the link. Each casts the untyped end returned
  // by _get_adSource or _get_adTarget to that end's class.
  out.print("%s *_getsrc_%s(%s *const link) {\n  return (%s*)link->_get_adSource();\n};\n\n", sc, l, l, sc);
  out.print("%s *_gettgt_%s(%s *const link) {\n  return (%s*)link->_get_adTarget();\n};\n\n", tc, l, l, tc);
  out.print("void %s::adRunDeleteConstraints(ADObject *source, ADObject *target) {\n", l);
  // Each comma piece of the adDeleteConstraint value becomes one call, passed the link's name,
  // whose result is added to constraintErrorCount. For example, "a,b" yields two lines.
  if (body.carries(modifier::kAdDeleteConstraint))
    for (const std::string& m : commaPieces(body.value("adDeleteConstraint")))
      out.print("  constraintErrorCount += %s(source, target, \"%s\");\n", globalCall(m).c_str(), l);
  // The end checks are printed after the constraint calls, the source end with true and the target
  // end with false.
  printLinkEndCheck(out, src, true, "delete", "source");
  printLinkEndCheck(out, tgt, false, "delete", "target");
  out.print("  return;\n");
  out.print("}\n\n");
  // A new source without a collector has no plasma to join.
  out.print("void %s::_set_adSource(ADObject *const value) {\n  if ( this->adSource.isValid() ) {\n"
            "     RVCollectorClass *coll = getCollector();\n     if (coll) coll->removeFromPlasma(this);\n  }\n"
            "  this->assign_adSource(value);\n  if (value) {\n     %s *newVal = (%s*)value->materialize();\n"
            "     ::_setrel_%s_%s(newVal,this);\n     RVCollectorClass *newColl = newVal->getCollector();\n"
            "     if (newColl) newColl->addToPlasma(this);\n  }\n}\n\n",
            l, sc, sc, sc, sm);
  // Unlike the source setter, the target setter does not touch any plasma. It materializes the end
  // with NULL and VersionChangeTypeNoneVal before recording the link at the target's member.
  out.print("void %s::_set_adTarget(ADObject *const value) {\n  this->assign_adTarget(value);\n  if (value) {\n"
            "     %s *newVal = (%s*)value->materialize(NULL,VersionChangeTypeNoneVal);\n     ::_setrel_%s_%s(newVal,this);\n"
            "  }\n}\n\n",
            l, tc, tc, tc, tm);
  // Both ends are set through the setters, so each end also records the link under its member
  // through _setrel_<class>_<member>.
  out.print("ADLink *_setrel_%s(%s *const source, %s *const target) {\n  ADLink *link = ADLink::_create(\"%s\",source->findController());\n"
            "  link->_set_adSource(source);\n  link->_set_adTarget(target);\n  return link;\n}\n\n",
            l, sc, tc, l);
  out.print("void _delrel_%s(%s *const link) {\n  delete (%s *) link->materialize();\n};\n\n", l, l, l);
  out.print("void %s::cleanup() {\n", l);
  // The log is given the old ends, the addresses of both end fields and adRunDeleteConstraints.
  out.print("  if(constraintChangeLog)\n");
  out.print("    constraintChangeLog ->logDelete(this->_get_adSource(), this->_get_adTarget(), &adSource, &adTarget,\n");
  out.print("                                    %s::adRunDeleteConstraints);\n", l);
  // The ends are saved before being cleared, because the cascade and the two _delrel calls below
  // still need them.
  out.print("  ADObject *oldSource = this->_get_adSource();\n");
  out.print("  ADObject *oldTarget = this->_get_adTarget();\n");
  out.print("  adSource.clear();\n");
  out.print("  adTarget.clear();\n");
  out.print("  cascadeDelete (oldSource, \"%s\", oldTarget, \"%s\");\n", sm, tm);
  // Each old end drops the link from its own member through _delrel_<class>_<member>.
  out.print("  ::_delrel_%s_%s((%s*)oldSource, this);\n", sc, sm, sc);
  out.print("  ::_delrel_%s_%s((%s*)oldTarget, this);\n", tc, tm, tc);
  out.print("};\n\n");
}

}  // namespace schemout
