// Copied by setup.sh into the folder that holds the tests' node_modules: a package imported from
// here is looked for in that folder's node_modules, wherever the script that asks for it stands.
export default function importPackage(name) {
  return import(name);
}
