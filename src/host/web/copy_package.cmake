# Copies from PACKAGE to SITE what a browser uses, and lists the files, with their sizes, that the page must fetch
# before the game starts.
file(REMOVE_RECURSE ${SITE}/package)
file(COPY ${PACKAGE}/ DESTINATION ${SITE}/package PATTERN resource.zip EXCLUDE PATTERN *.atf EXCLUDE
     PATTERN *_e.json EXCLUDE)

file(GLOB_RECURSE embedded RELATIVE ${SITE} ${SITE}/package/embedded/*)
set(sizes "{}")
foreach(name questmarch.wasm ${embedded})
  file(SIZE ${SITE}/${name} size)
  string(JSON sizes SET "${sizes}" ${name} ${size})
endforeach()
file(WRITE ${SITE}/preload.json "${sizes}")
