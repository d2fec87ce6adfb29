# Run by orvel_embed: writes FOLDER.cpp, in which FUNCTION gives the bytes of each FOLDER/<name>.br.
foreach(name ${NAMES})
  file(READ ${FOLDER}/${name}.br bytes HEX)
  string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${bytes}")
  string(APPEND rows "      {\"/${name}\", \"${bytes}\"sv},\n")
endforeach()

file(WRITE ${FOLDER}.cpp "#include \"shell/embedded_files.h\"

const orvel::EmbeddedFiles& orvel::${FUNCTION}() {
  using namespace std::string_view_literals;
  static const EmbeddedFiles files{{
${rows}  }};
  return files;
}
")
