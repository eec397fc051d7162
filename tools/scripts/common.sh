# What ./play and ./check share. Both source this with $root set to the top of the project.

# Installs those packages of packages.txt that are missing. When none is, it needs neither root nor a network.
install_packages() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This system has no Debian packages: make sure that it has the likes of those in packages.txt." >&2
        return
    fi
    for package in $(grep -v '^#' "$root/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# One job a core, but no more than the memory carries: a compiler takes up to a gigabyte.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo "${JOBS:-$((cores < gigabytes ? cores : gigabytes))}"
}

# build PRESET FOLDER [TARGET...]
build() {
    [[ -f $root/$2/build.ninja ]] || cmake -S "$root" --preset "$1" --log-level=WARNING >/dev/null
    ninja -C "$root/$2" -j "$(job_count)" "${@:3}"
}
